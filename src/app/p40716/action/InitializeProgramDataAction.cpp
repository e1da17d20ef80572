/*
 * Resets one library program to the initial program as an undoable action. A full copy of the
 * program is kept beforehand, so undo puts it back with one assign.
 */
#include "app/p40716/action/InitializeProgramDataAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
InitializeProgramDataAction::InitializeProgramDataAction(int programIndexToSet)
    : programIndex(programIndexToSet)
{
}

void InitializeProgramDataAction::keepOldState()
{
    oldProgram = editedLibrary().program(programIndex);
}

void InitializeProgramDataAction::applyChange()
{
    editedLibrary().program(programIndex).initialize();
}

void InitializeProgramDataAction::restoreOldState()
{
    editedLibrary().program(programIndex).assign(oldProgram);
}
} // namespace p40716_action
