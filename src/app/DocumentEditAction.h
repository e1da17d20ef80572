#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace application
{
// Base of every undoable library edit. It keeps the document's edited mark right across undo:
// performing marks the document edited and remembers whether it already was; undoing clears
// the mark again when it was not. Redo performs again and so takes a fresh old state.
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
    bool wasEdited = false;
};
} // namespace application
