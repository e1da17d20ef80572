#pragma once

#include "ui/programlist/ProgramListControllerInterface.h"

namespace p40716_data
{
class LibraryData;
}

namespace p40716_ui
{
// Turns the list's selection into the current program and its drops into undoable writes of
// whole programs, each drop one transaction.
class ProgramListController : public ui::ProgramListControllerInterface
{
public:
    explicit ProgramListController(p40716_data::LibraryData& library);

    void selectionChanged() override;
    // Sounds dragged from the sound collection go into the places from the row on.
    bool takesForeignDrag(const juce::var& description) override;
    void foreignDragDropped(const juce::var& description, int row) override;
    void refreshCurrentProgram() override;
    void reorderPrograms(const std::vector<int>& order, int insertIndex) override;
    void copyPrograms(const std::map<int, int>& targetToSource) override;
    void copyPresetPrograms(const std::map<int, int>& targetToSource) override;

private:
    p40716_data::LibraryData& library;
};
} // namespace p40716_ui
