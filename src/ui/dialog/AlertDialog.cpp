/*
 * Every box goes through one private show, which builds an AlertDialogComponent of the given kind
 * and returns the presenter's result.
 */
#include "ui/dialog/AlertDialog.h"

#include "app/uistate/ModalDialogScope.h"
#include "ui/dialog/AlertDialogComponent.h"
#include "ui/dialog/ModalDialogPresenter.h"

void AlertDialog::showMessage(const juce::String& title, const juce::String& message)
{
    show(AlertDialogComponent::message, title, message);
}

bool AlertDialog::showOkCancel(const juce::String& title, const juce::String& message)
{
    // OK ends with 1; Cancel's 0 and the cancel answer when nothing showed both give false.
    return show(AlertDialogComponent::okCancel, title, message) == 1;
}

int AlertDialog::showYesNoCancel(const juce::String& title, const juce::String& message)
{
    return show(AlertDialogComponent::yesNoCancel, title, message);
}

void AlertDialog::showMessageOverDialog(const juce::String& title, const juce::String& message)
{
    show(AlertDialogComponent::message, title, message, true);
}

int AlertDialog::show(int kind, const juce::String& title, const juce::String& message, bool overOpenDialog)
{
    ui::ModalDialogScope scope;
    // overOpenDialog is the one way past an open dialog; showMessageOverDialog is the only caller
    // here that sets it.
    if (scope.isDialogAlreadyShowing() && !overOpenDialog)
        return cancel;
    AlertDialogComponent content(kind, message);
    return ui::ModalDialogPresenter::show(content, title);
}
