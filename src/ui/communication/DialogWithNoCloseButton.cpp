/*
 * Builds a DocumentWindow with zero title-bar button flags that adds itself to the desktop.
 */
#include "ui/communication/DialogWithNoCloseButton.h"

namespace midi
{
DialogWithNoCloseButton::DialogWithNoCloseButton(const juce::String& title, juce::Colour background)
    : juce::DocumentWindow(title, background, 0, true)
{
}

DialogWithNoCloseButton::~DialogWithNoCloseButton() = default;
} // namespace midi
