#pragma once

#include "midi/p40716/MessageKind.h"

#include <juce_core/juce_core.h>

namespace p40716_midi
{
// What the analyser found in one message.
class AnalyzedInformation
{
public:
    AnalyzedInformation() = default;
    AnalyzedInformation(const AnalyzedInformation&) = default;
    AnalyzedInformation& operator=(const AnalyzedInformation&) = default;
    virtual ~AnalyzedInformation() = default;

    // The result for a message that is not recognised.
    static const AnalyzedInformation& unrecognised();

    juce::int32 kind = Unknown;
    // Program number of a program dump (request), index byte of a scale or octave dump.
    juce::int32 number = 0;
    juce::int32 requestedScaleIndex = 0;
    juce::int32 requestedOctIndex = 0;
    // Decoded data of a dump, or the whole identity reply.
    juce::MemoryBlock payload;
};
} // namespace p40716_midi
