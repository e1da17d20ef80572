/*
 * Wraps each subclass change in moves of the history state. Perform notes the present state and
 * then goes to this action's fixed after-state; undo goes back to the noted state.
 */
#include "app/DocumentEditAction.h"

namespace application
{
bool DocumentEditAction::perform()
{
    keepOldState();
    auto* status = DataEditStatus::getInstance();
    stateBefore = status->getState();
    applyChange();
    status->moveToState(stateAfter);
    return true;
}

bool DocumentEditAction::undo()
{
    restoreOldState();
    DataEditStatus::getInstance()->moveToState(stateBefore);
    return true;
}
} // namespace application
