#pragma once

#include "app/DataChangeObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{
// Tells the views that the library changed. Every perform, undo and redo of the undo manager
// reaches it through the change broadcast; changes that bypass the undo history are announced
// with notifyDataChanged. It lives beside the undo manager because it listens to it.
class DataChangeBroadcaster : public Singleton<DataChangeBroadcaster>,
                              public ListenerHolder<DataChangeObserver>,
                              public juce::AsyncUpdater,
                              public juce::DeletedAtShutdown,
                              public juce::ChangeListener
{
public:
    ~DataChangeBroadcaster() override;

    // Several calls before the message loop runs give one dataChanged() per observer.
    void notifyDataChanged() { triggerAsyncUpdate(); }

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    friend class Singleton<DataChangeBroadcaster>;
    DataChangeBroadcaster();
};
} // namespace data
