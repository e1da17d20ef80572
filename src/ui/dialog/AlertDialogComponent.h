#pragma once

#include "ui/dialog/DialogContentComponent.h"

// The general message box: a message and one, two or three buttons. The first button ends
// the dialog with 1, the second with 2, the third with 0.
class AlertDialogComponent : public DialogContentComponent, public juce::Button::Listener
{
public:
    enum Kind
    {
        message = 0,    // OK
        okCancel = 1,   // OK, Cancel
        yesNoCancel = 2 // Yes, No, Cancel
    };

    static constexpr int width = 420;
    static constexpr int buttonWidth = 88;
    static constexpr int buttonHeight = 24;

    // Any other kind behaves as a message. An empty button text takes the localized default.
    AlertDialogComponent(int kind, const juce::String& messageText, const juce::String& firstText = {},
                         const juce::String& secondText = {}, const juce::String& thirdText = {});
    ~AlertDialogComponent() override;

    juce::TextEditor& getMessageEditor() { return messageEditor; }
    juce::TextButton& getFirstButton() { return firstButton; }
    juce::TextButton& getSecondButton() { return secondButton; }
    juce::TextButton& getThirdButton() { return thirdButton; }
    int getKind() const { return kind; }

    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    int kind;
    // The height of the message as laid out, measured once the editor had its width.
    int messageHeight = 0;
    juce::TextEditor messageEditor{"new text editor"};
    juce::TextButton firstButton{"new button"};
    juce::TextButton secondButton{"new button"};
    juce::TextButton thirdButton{"new button"};
};
