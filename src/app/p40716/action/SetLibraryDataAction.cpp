/*
 * Swaps the whole edited library for the one given at construction. keepOldState copies the
 * current library first so that restoreOldState can put it back entirely.
 */
#include "app/p40716/action/SetLibraryDataAction.h"

#include "app/p40716/action/EditedLibrary.h"

namespace p40716_action
{
SetLibraryDataAction::SetLibraryDataAction(const p40716_data::LibraryData& library) : newLibrary(library) {}

void SetLibraryDataAction::keepOldState()
{
    oldLibrary.assign(editedLibrary());
}

void SetLibraryDataAction::applyChange()
{
    editedLibrary().assign(newLibrary);
}

void SetLibraryDataAction::restoreOldState()
{
    editedLibrary().assign(oldLibrary);
}
} // namespace p40716_action
