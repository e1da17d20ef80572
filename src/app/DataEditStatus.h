#pragma once

#include "app/DataEditStatusListener.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

#include <cstdint>

namespace application
{
// Whether the document has changes that are not saved. Several changes before the message
// loop runs give one notification carrying the final value.
//
// The mark follows the undo history: every edit action leads to a state of its own, and
// undoing it goes back to the state it came from. The state the document was last saved,
// opened or made new in is remembered, so the document is edited exactly when the history
// stands somewhere else, however it got there (Save then Undo marks it, Redo clears it again).
class DataEditStatus : public Singleton<DataEditStatus>,
                       public ListenerHolder<DataEditStatusListener>,
                       public juce::AsyncUpdater,
                       public juce::DeletedAtShutdown
{
public:
    using HistoryState = std::uint64_t;

    // The document changed outside the undo history: no state of the history matches the
    // saved document any more.
    void setEdited();
    // The document now matches its file (saved, opened or made new): the present state of
    // the history becomes the saved one.
    void clearEdited();
    bool isEdited() const { return edited; }

    // The undo history moved to this state (an edit performed, undone or redone).
    void moveToState(HistoryState state);
    HistoryState getState() const { return currentState; }
    // A state no edit has led to before.
    static HistoryState makeState();

    void handleAsyncUpdate() override;

private:
    friend class Singleton<DataEditStatus>;
    DataEditStatus() = default;

    void setFlag(bool value);

    bool edited = false;
    HistoryState currentState = 0;
    HistoryState savedState = 0;
};
} // namespace application
