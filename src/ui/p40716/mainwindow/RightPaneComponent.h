#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The "MICROTUNING" page: the tuning editor over a brushed grey background.
class RightPaneComponent : public juce::Component
{
public:
    RightPaneComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RightPaneComponent)
};
