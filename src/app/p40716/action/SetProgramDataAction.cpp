/*
 * Replaces one library program with the copy taken at construction. The program it overwrites is
 * copied in keepOldState, so undo assigns it back and a redo assigns the same new program again.
 */
#include "app/p40716/action/SetProgramDataAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetProgramDataAction::SetProgramDataAction(int programIndexToSet, const p40716_data::ProgramData& program)
    : programIndex(programIndexToSet), newProgram(program)
{
}

void SetProgramDataAction::keepOldState()
{
    oldProgram = editedLibrary().program(programIndex);
}

void SetProgramDataAction::applyChange()
{
    editedLibrary().program(programIndex).assign(newProgram);
}

void SetProgramDataAction::restoreOldState()
{
    editedLibrary().program(programIndex).assign(oldProgram);
}
} // namespace p40716_action
