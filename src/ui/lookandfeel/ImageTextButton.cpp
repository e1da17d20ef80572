/*
 * Paints the framework's image button as usual, then writes the button text centred over the whole
 * bounds in the public font and colour fields.
 */
#include "ui/lookandfeel/ImageTextButton.h"

namespace ui
{
ImageTextButton::ImageTextButton(const juce::String& name) : juce::ImageButton(name) {}

void ImageTextButton::paintButton(juce::Graphics& g, bool isMouseOverButton, bool isButtonDown)
{
    juce::ImageButton::paintButton(g, isMouseOverButton, isButtonDown);
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}
} // namespace ui
