/*
 * Renames one library program as an undoable action. The whole program is copied before renaming,
 * not just its name, so undo is a single assign of that copy.
 */
#include "app/p40716/action/SetProgramNameAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetProgramNameAction::SetProgramNameAction(int programIndexToSet, const juce::String& name)
    : programIndex(programIndexToSet), newName(name)
{
}

void SetProgramNameAction::keepOldState()
{
    oldProgram = editedLibrary().program(programIndex);
}

void SetProgramNameAction::applyChange()
{
    editedLibrary().program(programIndex).setName(newName);
}

void SetProgramNameAction::restoreOldState()
{
    editedLibrary().program(programIndex).assign(oldProgram);
}
} // namespace p40716_action
