/*
 * Builds the message box's layout from the measured height of its message. The constructor first
 * gives the editor its width, reads the height the text takes there, and sizes the component to
 * fit that height plus the button row. resized places the visible buttons by kind, and each click
 * ends the parent dialog through endDialog.
 */
#include "ui/dialog/AlertDialogComponent.h"

#include "app/text/LocalizedText.h"

namespace
{
// Space around the message and to the left of the leftmost button.
constexpr int margin = 16;
// Right edge shared by the message and the rightmost button.
constexpr int messageRight = 400;
// Least height the message area takes, however short the text.
constexpr int messageHeightShown = 56;

// An empty caller text falls back to the localized default under defaultKey.
juce::String textOr(const juce::String& text, const char* defaultKey)
{
    return text.isNotEmpty() ? text : localizedText(defaultKey);
}
} // namespace

AlertDialogComponent::AlertDialogComponent(int kindToShow, const juce::String& messageText,
                                           const juce::String& firstText, const juce::String& secondText,
                                           const juce::String& thirdText)
    : kind(kindToShow == okCancel || kindToShow == yesNoCancel ? kindToShow : message)
{
    messageEditor.setMultiLine(true, true);
    messageEditor.setReturnKeyStartsNewLine(false);
    messageEditor.setReadOnly(true);
    messageEditor.setScrollbarsShown(false);
    messageEditor.setCaretVisible(false);
    messageEditor.setPopupMenuEnabled(false);
    // Fully transparent, so the page colour painted by the dialog content shows behind the text.
    messageEditor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00ffffff));
    messageEditor.setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    messageEditor.setColour(juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    // A text editor colours text as it is inserted, so it takes the dialog's look first.
    addChild(messageEditor);
    messageEditor.setText(messageText, false);

    for (auto* button : {&firstButton, &secondButton, &thirdButton})
    {
        // All three start hidden and listened to; only the ones the kind needs are made visible
        // below.
        addChildComponent(button);
        button->addListener(this);
    }

    firstButton.setButtonText(textOr(firstText, kind == yesNoCancel ? "CommonYes" : "CommonOK"));
    firstButton.setVisible(true);
    if (kind == yesNoCancel)
    {
        secondButton.setButtonText(textOr(secondText, "CommonNo"));
        secondButton.setVisible(true);
    }
    // okCancel and yesNoCancel both get the third button, which ends with 0.
    if (kind != message)
    {
        thirdButton.setButtonText(textOr(thirdText, "CommonCancel"));
        thirdButton.setVisible(true);
    }

    // This first size lays the editor out at its final width, 384 wide, so getTextHeight measures
    // the wrapped lines.
    setSize(width, 120);
    messageHeight = messageEditor.getTextHeight();
    // The button row sits 25 below the message and is 24 high, leaving 16 below it: a 40-high
    // message gives 16 + 40 + 24 + 41 = 121.
    setSize(width, margin + messageHeight + 24 + 41);
}

AlertDialogComponent::~AlertDialogComponent()
{
    // Listeners were added to all three buttons, hidden or not, so all three are removed.
    for (auto* button : {&firstButton, &secondButton, &thirdButton})
        button->removeListener(this);
}

void AlertDialogComponent::resized()
{
    // A short message keeps the usual height; a longer one gets all of its lines.
    messageEditor.setBounds(margin, margin, messageRight - margin,
                            juce::jmax(messageHeightShown, messageHeight));

    // With messageHeight 40 the buttons start at 81. The row follows the measured height even when
    // the editor is stretched to its 56 minimum.
    const auto buttonTop = margin + messageHeight + 25;
    // 400 - 88 = 312, so the rightmost button ends at the message's right edge.
    const auto atRight = messageRight - buttonWidth;
    switch (kind)
    {
    case yesNoCancel:
        // Yes at 16, No at 120 and Cancel at 312; the 16 leaves a 16-wide gap between Yes and No.
        firstButton.setBounds(16, buttonTop, buttonWidth, buttonHeight);
        secondButton.setBounds(120, buttonTop, buttonWidth, buttonHeight);
        thirdButton.setBounds(atRight, buttonTop, buttonWidth, buttonHeight);
        break;
    case okCancel:
        firstButton.setBounds(atRight, buttonTop, buttonWidth, buttonHeight);
        // Cancel at 400 - 192 = 208 ends at 296, leaving 16 before OK at 312.
        thirdButton.setBounds(messageRight - 192, buttonTop, buttonWidth, buttonHeight);
        break;
    default:
        firstButton.setBounds(atRight, buttonTop, buttonWidth, buttonHeight);
        break;
    }
}

void AlertDialogComponent::buttonClicked(juce::Button* button)
{
    if (button == &firstButton)
        endDialog(1);
    else if (button == &secondButton)
        endDialog(2);
    else if (button == &thirdButton)
        endDialog(0);
}
