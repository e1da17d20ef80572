#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The header's two-line display: program number over program name, white on black.
class ProgramNameDisplayComponent : public juce::Component
{
public:
    ProgramNameDisplayComponent();

    void setDisplayTexts(const juce::String& line1, const juce::String& line2);

    // Stored with leading spaces, 8 minus half the length, so short lines sit a little right
    // of the centre the way the device's own display shows them.
    static juce::String padDisplayLine(const juce::String& text);

    const juce::String& getLine1() const { return line1; }
    const juce::String& getLine2() const { return line2; }

    void paint(juce::Graphics& g) override;

private:
    juce::String line1;
    juce::String line2;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramNameDisplayComponent)
};
