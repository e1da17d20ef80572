#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The debug window's page: empty and white.
class DebugMainComponent : public juce::Component
{
public:
    static constexpr int defaultWidth = 600;
    static constexpr int defaultHeight = 400;
    static constexpr juce::uint32 backgroundColour = 0xffffffff;

    DebugMainComponent() { setSize(defaultWidth, defaultHeight); }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(backgroundColour)); }
    void resized() override {}
};
