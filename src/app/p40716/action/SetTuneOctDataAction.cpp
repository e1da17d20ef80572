/*
 * Undoable replacement of one library octave: keepOldState copies the octave at octaveIndex,
 * applyChange assigns newOctave over it, and restoreOldState assigns that kept copy back.
 */
#include "app/p40716/action/SetTuneOctDataAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetTuneOctDataAction::SetTuneOctDataAction(int octaveIndexToSet, const p40716_data::TuneOctData& octave)
    : octaveIndex(octaveIndexToSet), newOctave(octave)
{
}

void SetTuneOctDataAction::keepOldState()
{
    oldOctave = editedLibrary().octave(octaveIndex);
}

void SetTuneOctDataAction::applyChange()
{
    editedLibrary().octave(octaveIndex).assign(newOctave);
}

void SetTuneOctDataAction::restoreOldState()
{
    editedLibrary().octave(octaveIndex).assign(oldOctave);
}
} // namespace p40716_action
