#pragma once

#include "app/preferences/PreferencesDataChangeBroadcasterObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{
// Tells the user interface that the settings changed. Changes are collected and delivered
// once, asynchronously on the message thread, however many arrived before.
class PreferencesDataChangeBroadcaster : public Singleton<PreferencesDataChangeBroadcaster>,
                                         public ListenerHolder<PreferencesDataChangeBroadcasterObserver>,
                                         public juce::AsyncUpdater,
                                         public juce::ChangeListener,
                                         public juce::DeletedAtShutdown
{
public:
    void notifyChange();

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;
};
} // namespace application
