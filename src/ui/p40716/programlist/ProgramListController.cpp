/*
 * Connects the program list to the application. Selection maps to the current program: exactly one
 * selected row selects it, any other count clears it. Each drop kind builds a vector of placements
 * (target row and a copied program) and passes it to one writePrograms call, tagged by drop kind.
 * Foreign drags go to the installed collection feed, if there is one.
 */
#include "ui/p40716/programlist/ProgramListController.h"

#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/collection/SoundsIntoLibrary.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "ui/programlist/PresetDataDragItem.h"

namespace p40716_ui
{
using p40716_application::ProgramPlacement;
using p40716_application::ProgramWrite;

ProgramListController::ProgramListController(p40716_data::LibraryData& libraryToEdit) : library(libraryToEdit)
{
}

void ProgramListController::selectionChanged()
{
    auto& status = *ui::SelectedProgramStatus::getInstance();
    auto& current = *p40716_data::CurrentProgramData::getInstance();
    // Zero or several selected rows leave no current program.
    if (status.getSelectedCount() == 1)
        current.selectLibraryProgram(status.getSelected(0));
    else
        current.clearCurrentProgram();
}

void ProgramListController::refreshCurrentProgram()
{
    // Clears first, then selects again. The end state matches selectionChanged, but it always
    // passes through a cleared current program.
    p40716_data::CurrentProgramData::getInstance()->clearCurrentProgram();
    auto& status = *ui::SelectedProgramStatus::getInstance();
    if (status.getSelectedCount() == 1)
        p40716_data::CurrentProgramData::getInstance()->selectLibraryProgram(status.getSelected(0));
}

void ProgramListController::reorderPrograms(const std::vector<int>& order, int)
{
    // Every placement copies its program before the first action runs, so rows that are
    // both written and read give their contents from before the drop.
    std::vector<ProgramPlacement> placements;
    // Only rows whose program moved are written. For order {0, 2, 1, 3}, row 1 gets program 2 and
    // row 2 gets program 1, while rows 0 and 3 are skipped. The insert index is not needed.
    for (int row = 0; row < static_cast<int>(order.size()); ++row)
        if (order[static_cast<size_t>(row)] != row)
            placements.push_back({row, library.program(order[static_cast<size_t>(row)])});
    p40716_application::writePrograms(ProgramWrite::dragInsert, placements);
}

void ProgramListController::copyPrograms(const std::map<int, int>& targetToSource)
{
    std::vector<ProgramPlacement> placements;
    // The map is ordered by target, so placements go out in ascending row order.
    for (const auto& [target, source] : targetToSource)
        placements.push_back({target, library.program(source)});
    p40716_application::writePrograms(ProgramWrite::dragCopy, placements);
}

void ProgramListController::copyPresetPrograms(const std::map<int, int>& targetToSource)
{
    const auto& presets = p40716_data::DataCenter::getInstance()->presetLibrary();
    std::vector<ProgramPlacement> placements;
    // Each code is split back into the preset and program indexes it was packed from when dragged.
    for (const auto& [target, code] : targetToSource)
        placements.push_back({target, presets.preset(ui::PresetDataDragItem::presetIndexOf(code))
                                          .program(ui::PresetDataDragItem::programIndexOf(code))});
    p40716_application::writePrograms(ProgramWrite::dragCopyPreset, placements);
}

bool ProgramListController::takesForeignDrag(const juce::var& description)
{
    // Refused when no collection feed is installed, or when the description holds no sounds.
    return p40716_application::CollectionFeed::installed() != nullptr &&
           !p40716_application::soundsOfDragDescription(description).isEmpty();
}

void ProgramListController::foreignDragDropped(const juce::var& description, int row)
{
    // The same check as takesForeignDrag. Without a feed the drop does nothing.
    if (auto* feed = p40716_application::CollectionFeed::installed())
        p40716_application::putSoundsIntoPlaces(
            *feed, p40716_application::soundsOfDragDescription(description), row);
}
} // namespace p40716_ui
