/*
 * Builds a one-line text question with OK and Cancel, lays it out from fixed margins and rows, and
 * shows it through the modal dialog presenter. ask returns the field's text only when the dialog
 * ended with 1. Because the content lives on ask's stack, the field can still be read after the
 * window has closed.
 */
#include "ui/dialog/TextQuestionComponent.h"

#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "ui/dialog/ModalDialogPresenter.h"

namespace ui
{
namespace
{
constexpr int margin = 16;
constexpr int rowHeight = 24;
constexpr int buttonWidth = 88;
constexpr int buttonGap = 8;
} // namespace

TextQuestionComponent::TextQuestionComponent(const juce::String& initialText)
{
    okButton.setButtonText(localizedText("CommonOK"));
    cancelButton.setButtonText(localizedText("CommonCancel"));
    // The buttons and Return in the field all end the dialog through endDialog. ask tells only the
    // result 1 apart from everything else.
    okButton.onClick = [this] { endDialog(1); };
    cancelButton.onClick = [this] { endDialog(0); };
    addChild(okButton);
    addChild(cancelButton);

    field.setMultiLine(false);
    // A text editor colours text as it is inserted, so it takes the dialog's look first.
    addChild(field);
    field.setText(initialText, false);
    field.onReturnKey = [this] { endDialog(1); };
    focusWhenShown(field);

    // The height is three 16-pixel margins and two 24-pixel rows, 96 pixels in all.
    setSize(width, margin + rowHeight + margin + rowHeight + margin);
}

std::optional<juce::String> TextQuestionComponent::ask(const juce::String& title,
                                                       const juce::String& initialText)
{
    // The scope is held until ask returns, so it covers the whole modal loop.
    ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return std::nullopt;
    TextQuestionComponent content(initialText);
    if (ModalDialogPresenter::show(content, title) != 1)
        return std::nullopt;
    // The window has let go of the content by now, but the content is still alive until ask
    // returns.
    return content.field.getText();
}

void TextQuestionComponent::resized()
{
    field.setBounds(margin, margin, getWidth() - 2 * margin, rowHeight);
    const int buttonTop = margin + rowHeight + margin;
    okButton.setBounds(getWidth() - margin - buttonWidth, buttonTop, buttonWidth, rowHeight);
    // Cancel sits 8 pixels left of OK. In the 340-wide dialog, OK spans 236 to 324 and Cancel
    // spans 140 to 228.
    cancelButton.setBounds(okButton.getX() - buttonGap - buttonWidth, buttonTop, buttonWidth, rowHeight);
}
} // namespace ui
