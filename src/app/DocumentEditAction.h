#pragma once

#include "app/DataEditStatus.h"

#include <juce_data_structures/juce_data_structures.h>

namespace application
{
// Base of every undoable library edit. It keeps the document's edited mark right across undo
// and redo: performing moves the document to the state this edit leads to, undoing moves it
// back to the state it came from, and the mark shows whether that state is the saved one
// (DataEditStatus). Redo performs again and so takes a fresh old state.
class DocumentEditAction : public juce::UndoableAction
{
public:
    bool perform() final;
    bool undo() final;

protected:
    // Copies the target's present state into the action.
    virtual void keepOldState() = 0;
    virtual void applyChange() = 0;
    virtual void restoreOldState() = 0;

private:
    const DataEditStatus::HistoryState stateAfter = DataEditStatus::makeState();
    DataEditStatus::HistoryState stateBefore = 0;
};
} // namespace application
