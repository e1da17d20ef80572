#include "ui/p40716/tuningeditor/TuningSliderLookAndFeel.h"

#include "ui/FontLibrary.h"

namespace TuningEditor
{
namespace
{
// The text box covers the whole value box and so receives the wheel. The framework's slider
// text box swallows it; this one hands it to the value box, except in the bar styles, where
// the framework already makes the value box listen to its text box's mouse.
class ValueTextBox : public juce::Label
{
public:
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override
    {
        const auto* box = dynamic_cast<juce::Slider*>(getParentComponent());
        const bool boxListens = box != nullptr && (box->getSliderStyle() == juce::Slider::LinearBar ||
                                                   box->getSliderStyle() == juce::Slider::LinearBarVertical);
        if (!boxListens)
            juce::Label::mouseWheelMove(e, wheel);
    }
};
} // namespace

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
    // The framework's text box only for its colours, taken from the value box.
    const std::unique_ptr<juce::Label> stockTextBox(juce::LookAndFeel_V2::createSliderTextBox(slider));
    auto* textBox = new ValueTextBox();
    stockTextBox->copyAllExplicitColoursTo(*textBox);
    textBox->setKeyboardType(juce::TextInputTarget::decimalKeyboard);
    textBox->setJustificationType(juce::Justification::centredRight);
    textBox->setFont(ui::FontLibrary::getInstance()->getFont("TuningSliderCent"));
    textBox->setMouseClickGrabsKeyboardFocus(false);
    // Typing shows over the key as the value does: the framework's editor would fill the box
    // with the (transparent) box background made opaque, a black box hiding the black text
    // and its caret on a white key.
    const auto text = slider.findColour(juce::Slider::textBoxTextColourId);
    textBox->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    textBox->setColour(juce::TextEditor::focusedOutlineColourId, text);
    textBox->setColour(juce::TextEditor::highlightColourId, text.withMultipliedAlpha(0.3f));
    textBox->setColour(juce::TextEditor::highlightedTextColourId, text);
    textBox->setColour(juce::CaretComponent::caretColourId, text);
    return textBox;
}
} // namespace TuningEditor
