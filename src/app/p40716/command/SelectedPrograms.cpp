/*
 * Copies the current program list selection into a vector, one number per selected entry, empty
 * when nothing is selected.
 */
#include "app/p40716/command/SelectedPrograms.h"

#include "app/uistate/SelectedProgramStatus.h"

namespace p40716_menu
{
std::vector<int> selectedProgramNumbers()
{
    auto& selection = *ui::SelectedProgramStatus::getInstance();
    std::vector<int> numbers;
    for (int i = 0; i < selection.getSelectedCount(); ++i)
        numbers.push_back(selection.getSelected(i));
    return numbers;
}
} // namespace p40716_menu
