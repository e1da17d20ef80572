/*
 * Decides whether a command can be used now, from a snapshot of the modal dialog, the selection
 * and the undo state.
 */
#include "app/p40716/command/CommandEnabling.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/command/CommandTable.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"

namespace p40716_menu
{
CommandState CommandState::current()
{
    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    CommandState state;
    state.modalDialogShowing = ui::ModalDialogState::getInstance()->isShowing();
    state.selectedProgramCount = ui::SelectedProgramStatus::getInstance()->getSelectedCount();
    state.canUndo = undoManager.canUndo();
    state.canRedo = undoManager.canRedo();
    return state;
}

bool isCommandEnabled(int id, const CommandState& state)
{
    if (state.modalDialogShowing)
        return false;

    // The availability comes from the command table's row for id.
    switch (describeCommand(id).availability)
    {
    case CommandAvailability::always:
        return true;
    case CommandAvailability::oneProgramSelected:
        return state.selectedProgramCount == 1;
    case CommandAvailability::someProgramSelected:
        return state.selectedProgramCount >= 1;
    case CommandAvailability::canUndo:
        return state.canUndo;
    case CommandAvailability::canRedo:
        return state.canRedo;
    }
    // Reached only by an availability value outside the listed cases; such a command stays
    // disabled.
    return false;
}
} // namespace p40716_menu
