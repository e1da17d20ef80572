#include "app/p40716/action/SetTuneScaleEditAction.h"

#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetTuneScaleEditAction::SetTuneScaleEditAction(int scaleIndexToSet)
    : scaleIndex(scaleIndexToSet), editedNotes(p40716_data::CurrentTuneScaleData::getInstance()->getNotes())
{
}

void SetTuneScaleEditAction::keepOldState()
{
    oldScale = editedLibrary().scale(scaleIndex);
}

void SetTuneScaleEditAction::applyChange()
{
    auto* editor = p40716_data::CurrentTuneScaleData::getInstance();
    // A redo may come after the editor moved to another scale: its buffer is not ours then.
    if (editor->getEditedIndex() != scaleIndex)
    {
        editedLibrary().scale(scaleIndex).setNotes(editedNotes);
        return;
    }
    editor->setNotes(editedNotes);
    editor->commitToLibrary(scaleIndex);
}

void SetTuneScaleEditAction::restoreOldState()
{
    editedLibrary().scale(scaleIndex).assign(oldScale);
}
} // namespace p40716_action
