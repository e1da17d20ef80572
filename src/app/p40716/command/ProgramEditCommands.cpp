/*
 * Runs Clear, Rename, Program tuning and History on the program list selection. Rename and tuning
 * ask the user through the interaction, then edit a copy of the first selected program and store
 * it with pasteProgram. Clear and History hand the places straight to the edit transaction
 * functions.
 */
#include "app/p40716/command/ProgramEditCommands.h"

#include "app/p40716/EditTransactions.h"
#include "app/p40716/command/SelectedPrograms.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/ProgramNameText.h"

namespace p40716_menu
{
namespace
{
// The library changes only through the action, so Undo brings the old record back.
template <typename Change>
void changeFirstSelected(Change change)
{
    const auto numbers = selectedProgramNumbers();
    // An empty selection leaves the library unchanged.
    if (numbers.empty())
        return;
    // A copy is edited, not the library's record, so the change goes only through pasteProgram.
    auto copy = p40716_data::DataCenter::getInstance()->library().program(numbers.front());
    change(copy);
    p40716_application::pasteProgram(numbers.front(), copy);
}
} // namespace

ProgramEditCommands::ProgramEditCommands(CommandInteraction& interactionToUse) : interaction(interactionToUse)
{
}

void ProgramEditCommands::clear()
{
    const auto numbers = selectedProgramNumbers();
    if (!numbers.empty())
        p40716_application::clearPrograms(numbers);
}

void ProgramEditCommands::rename()
{
    // Checked before asking, so no dialog opens when nothing is selected.
    if (ui::SelectedProgramStatus::getInstance()->getSelectedCount() == 0)
        return;
    // An empty optional means the dialog was cancelled and nothing changes; a typed name passes
    // through storableProgramName before it is set.
    if (const auto name = interaction.askProgramName())
        changeFirstSelected([&](p40716_data::ProgramData& program)
                            { program.setName(p40716_data::storableProgramName(*name)); });
}

void ProgramEditCommands::editProgramTuning()
{
    if (ui::SelectedProgramStatus::getInstance()->getSelectedCount() == 0)
        return;
    if (const auto tuning = interaction.askProgramTuning())
        changeFirstSelected([&](p40716_data::ProgramData& program)
                            { program.setProgramTuningIndex(*tuning); });
}

void ProgramEditCommands::history()
{
    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (selection.getSelectedCount() == 0)
        return;
    // The first entry of the selection order, which need not be the lowest number.
    const int place = selection.getSelected(0);
    if (const auto version = interaction.choosePlaceVersion(place))
        p40716_application::restoreVersion(place, *version);
}
} // namespace p40716_menu
