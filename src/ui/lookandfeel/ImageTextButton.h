#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// An image button that writes its text over its images, as the header and the tuning
// editor's panel buttons do. Users set the images, the font and the text colour.
class ImageTextButton : public juce::ImageButton
{
public:
    explicit ImageTextButton(const juce::String& name);

    juce::Font font{13.0f, juce::Font::plain};
    juce::Colour textColour{0xffffffff};

    void paintButton(juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ImageTextButton)
};
} // namespace ui
