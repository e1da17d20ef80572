/*
 * Derives the edited flag from whether the current history state differs from the saved one.
 * Listeners are only notified, asynchronously, when the flag flips, and they receive the value
 * current at delivery.
 */
#include "app/DataEditStatus.h"

namespace application
{
void DataEditStatus::setEdited()
{
    // A fresh state equals no state in the history, so no undo or redo clears the mark until
    // clearEdited.
    savedState = makeState();
    setFlag(true);
}

void DataEditStatus::clearEdited()
{
    savedState = currentState;
    setFlag(false);
}

void DataEditStatus::moveToState(HistoryState state)
{
    currentState = state;
    setFlag(currentState != savedState);
}

DataEditStatus::HistoryState DataEditStatus::makeState()
{
    // Message thread only, like every edit.
    static HistoryState lastMade = 0;
    // The first state made is 1, so 0 stays the untouched starting value.
    return ++lastMade;
}

void DataEditStatus::setFlag(bool value)
{
    if (edited == value)
        return;
    edited = value;
    triggerAsyncUpdate();
}

void DataEditStatus::handleAsyncUpdate()
{
    const auto value = edited;
    forEachListener([value](DataEditStatusListener& l) { l.dataEditStatusChanged(value); });
}
} // namespace application
