#include "app/p40716/action/SetTuneOctEditAction.h"

#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetTuneOctEditAction::SetTuneOctEditAction(int octaveIndexToSet)
    : octaveIndex(octaveIndexToSet), editedNotes(p40716_data::CurrentTuneOctData::getInstance()->getNotes())
{
}

void SetTuneOctEditAction::keepOldState()
{
    oldOctave = editedLibrary().octave(octaveIndex);
}

void SetTuneOctEditAction::applyChange()
{
    auto* editor = p40716_data::CurrentTuneOctData::getInstance();
    // A redo may come after the editor moved to another octave: its buffer is not ours then.
    if (editor->getEditedIndex() != octaveIndex)
    {
        editedLibrary().octave(octaveIndex).setNotes(editedNotes);
        return;
    }
    editor->setNotes(editedNotes);
    editor->commitToLibrary(octaveIndex);
}

void SetTuneOctEditAction::restoreOldState()
{
    editedLibrary().octave(octaveIndex).assign(oldOctave);
}
} // namespace p40716_action
