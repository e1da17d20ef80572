#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TuningEditor
{
// The look of the value boxes on the keyboard picture: the text box covers the whole box,
// its text right-justified in the font "TuningSliderCent", and nothing else is drawn.
class TuningSliderLookAndFeel : public juce::LookAndFeel_V2
{
public:
    juce::Slider::SliderLayout getSliderLayout(juce::Slider& slider) override;
    juce::Label* createSliderTextBox(juce::Slider& slider) override;
    void drawLinearSlider(juce::Graphics&, int, int, int, int, float, float, float, juce::Slider::SliderStyle,
                          juce::Slider&) override
    {
    }
};
} // namespace TuningEditor
