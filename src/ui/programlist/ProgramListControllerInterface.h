#pragma once

#include <map>
#include <vector>

namespace ui
{
// What the program list's selection and drops do to the library and the current program.
class ProgramListControllerInterface
{
public:
    virtual ~ProgramListControllerInterface() = default;

    // The selection status changed: one program selected becomes the current program.
    virtual void selectionChanged() = 0;
    // Announces the current program again after its contents may have changed.
    virtual void refreshCurrentProgram() = 0;
    // order[i] is the program that goes to row i; one undo transaction.
    virtual void reorderPrograms(const std::vector<int>& order, int insertIndex) = 0;
    virtual void copyPrograms(const std::map<int, int>& targetToSource) = 0;
    // Sources are preset codes (PresetDataDragItem).
    virtual void copyPresetPrograms(const std::map<int, int>& targetToSource) = 0;
};
} // namespace ui
