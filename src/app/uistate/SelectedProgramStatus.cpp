/*
 * Holds the selected program numbers and tells observers asynchronously after each replacement;
 * several replacements before delivery give one notification.
 */
#include "app/uistate/SelectedProgramStatus.h"

namespace ui
{

int SelectedProgramStatus::getSelectedCount() const
{
    // Before the first setSelected this is 1, because the list starts holding program 0.
    return static_cast<int>(selected.size());
}

int SelectedProgramStatus::getSelected(int i) const
{
    jassert(i >= 0 && i < getSelectedCount());
    return selected[static_cast<std::size_t>(i)];
}

void SelectedProgramStatus::setSelected(std::vector<int> programIndices)
{
    selected = std::move(programIndices);
    triggerAsyncUpdate();
}

void SelectedProgramStatus::handleAsyncUpdate()
{
    forEachListener([](SelectedProgramStatusObserver& o) { o.selectedProgramsChanged(); });
}
} // namespace ui
