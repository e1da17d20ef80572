#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_file
{
// The text of an exported Scala scale file and its keyboard mapping file, every line ended
// by CR LF. Pitches are whole cents; the first key's pitch becomes the offset that the
// mapping file restores through its reference note and frequency.
class TextScalaFileWriter
{
public:
    // keyCents holds the pitch of every key; the scale repeats after periodCents.
    static juce::MemoryBlock scaleText(const juce::String& fileName, const std::vector<int>& keyCents,
                                       int periodCents);
    static juce::MemoryBlock mapText(const juce::String& fileName, int numKeys, int offsetCents);
};
} // namespace p40716_file
