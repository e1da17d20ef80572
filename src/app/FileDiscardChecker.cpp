#include "app/FileDiscardChecker.h"

#include "app/DataEditStatus.h"
#include "app/uistate/ModalDialogScope.h"

namespace application
{
FileDiscardChecker::FileDiscardChecker(FileDiscardInteraction& interactionToUse)
    : interaction(interactionToUse)
{
}

int FileDiscardChecker::check()
{
    if (!DataEditStatus::getInstance()->isEdited())
        return goOn;

    int answer = FileDiscardInteraction::cancel;
    {
        ui::ModalDialogScope scope;
        if (scope.isDialogAlreadyShowing())
            return stop;
        answer = interaction.askYesNoCancel("FileDiscardCheckTitle", "FileDiscardCheckMessage");
    }

    // The box has been closed and its scope left: the save command shows its own chooser and
    // would refuse to while our box still counted as showing.
    switch (answer)
    {
    case FileDiscardInteraction::yes:
        return interaction.save() ? goOn : stop;
    case FileDiscardInteraction::no:
        return goOn;
    case FileDiscardInteraction::cancel:
        return stop;
    default:
        return unexpectedAnswer;
    }
}
} // namespace application
