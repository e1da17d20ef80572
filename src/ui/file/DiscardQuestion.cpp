/*
 * Shows the unsaved-edits question as a Yes/No/Cancel box straight through the modal presenter and
 * returns the box's result. Yes is followed by a save through a fresh FileDialogProcessor that
 * uses the installed dialogs.
 */
#include "ui/file/DiscardQuestion.h"

#include "app/text/LocalizedText.h"
#include "ui/dialog/AlertDialogComponent.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/file/FileDialogProcessor.h"

namespace p40716_application
{
int DiscardQuestion::askYesNoCancel(const juce::String& titleKey, const juce::String& messageKey)
{
    AlertDialogComponent content(AlertDialogComponent::yesNoCancel, localizedText(messageKey));
    return ui::ModalDialogPresenter::show(content, localizedText(titleKey));
}

bool DiscardQuestion::save()
{
    return FileDialogProcessor().save();
}
} // namespace p40716_application
