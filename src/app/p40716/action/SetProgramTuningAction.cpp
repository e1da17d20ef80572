/*
 * Sets one library program's scale-set byte as an undoable action. The whole program is copied
 * first, so undo assigns the copy back rather than restoring only the one byte.
 */
#include "app/p40716/action/SetProgramTuningAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetProgramTuningAction::SetProgramTuningAction(int programIndexToSet, juce::uint8 scaleSet)
    : programIndex(programIndexToSet), newScaleSet(scaleSet)
{
}

void SetProgramTuningAction::keepOldState()
{
    oldProgram = editedLibrary().program(programIndex);
}

void SetProgramTuningAction::applyChange()
{
    editedLibrary().program(programIndex).setScaleSet(newScaleSet);
}

void SetProgramTuningAction::restoreOldState()
{
    editedLibrary().program(programIndex).assign(oldProgram);
}
} // namespace p40716_action
