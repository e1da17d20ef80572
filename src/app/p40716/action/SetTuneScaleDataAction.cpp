/*
 * Undoable replacement of one library scale: keepOldState copies the scale at scaleIndex,
 * applyChange assigns newScale over it, and restoreOldState assigns that kept copy back.
 */
#include "app/p40716/action/SetTuneScaleDataAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetTuneScaleDataAction::SetTuneScaleDataAction(int scaleIndexToSet, const p40716_data::TuneScaleData& scale)
    : scaleIndex(scaleIndexToSet), newScale(scale)
{
}

void SetTuneScaleDataAction::keepOldState()
{
    oldScale = editedLibrary().scale(scaleIndex);
}

void SetTuneScaleDataAction::applyChange()
{
    editedLibrary().scale(scaleIndex).assign(newScale);
}

void SetTuneScaleDataAction::restoreOldState()
{
    editedLibrary().scale(scaleIndex).assign(oldScale);
}
} // namespace p40716_action
