#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace midi
{
// The window of the communication dialog. It has no title-bar buttons, so an exchange can
// only end through the dialog's own buttons.
class DialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    DialogWithNoCloseButton(const juce::String& title, juce::Colour background);
    ~DialogWithNoCloseButton() override;
};
} // namespace midi
