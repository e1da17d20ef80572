#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The page tabs' captions in the font "TabBarButton", half as tall as the tab bar is deep.
class TabBarButtonComponentLookAndFeel : public juce::LookAndFeel_V2
{
public:
    void drawTabButtonText(juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                           bool isMouseDown) override;
};
