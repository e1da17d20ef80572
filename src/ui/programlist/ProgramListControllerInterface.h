#pragma once

#include <juce_core/juce_core.h>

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
    // A drag from another window than the list and the presets (the sound collection's): whether
    // the list takes it, and what it does when it is dropped on a row.
    virtual bool takesForeignDrag(const juce::var& description)
    {
        juce::ignoreUnused(description);
        return false;
    }
    virtual void foreignDragDropped(const juce::var& description, int row)
    {
        juce::ignoreUnused(description, row);
    }
};
} // namespace ui
