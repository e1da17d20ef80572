#include "ui/p40716/tuningeditor/TuningSliderLookAndFeel.h"

#include "ui/FontLibrary.h"

namespace TuningEditor
{
juce::Slider::SliderLayout TuningSliderLookAndFeel::getSliderLayout(juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = slider.getLocalBounds();
    if (slider.getTextBoxPosition() != juce::Slider::NoTextBox)
        layout.textBoxBounds = slider.getLocalBounds().withSizeKeepingCentre(
            juce::jmin(slider.getTextBoxWidth(), slider.getWidth()),
            juce::jmin(slider.getTextBoxHeight(), slider.getHeight()));
    return layout;
}

juce::Label* TuningSliderLookAndFeel::createSliderTextBox(juce::Slider& slider)
{
    auto* textBox = juce::LookAndFeel_V2::createSliderTextBox(slider);
    textBox->setJustificationType(juce::Justification::centredRight);
    textBox->setFont(ui::FontLibrary::getInstance()->getFont("TuningSliderCent"));
    textBox->setMouseClickGrabsKeyboardFocus(false);
    return textBox;
}
} // namespace TuningEditor
