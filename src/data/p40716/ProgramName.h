#pragma once

#include <juce_core/juce_core.h>

namespace p40716_data
{
// A program name as the user typed it, any length, carried from the rename dialog to the
// rename command; ProgramData::setName keeps its first 12 bytes.
class ProgramName
{
public:
    ProgramName() = default;
    explicit ProgramName(const juce::String& name) : text(name) {}
    virtual ~ProgramName() = default;
    ProgramName(const ProgramName&) = default;
    ProgramName& operator=(const ProgramName&) = default;

    const juce::String& getText() const { return text; }
    void setText(const juce::String& name) { text = name; }
    void clear() { text.clear(); }

private:
    juce::String text;
};
} // namespace p40716_data
