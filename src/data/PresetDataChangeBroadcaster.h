#pragma once

#include "data/ListenerHolder.h"
#include "data/PresetDataChangeBroadcasterObserver.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{
// Tells the preset views that the preset library was refilled. Presets never pass through the
// undo history, so unlike the library's broadcaster it does not listen to the undo manager.
class PresetDataChangeBroadcaster : public Singleton<PresetDataChangeBroadcaster>,
                                    public ListenerHolder<PresetDataChangeBroadcasterObserver>,
                                    public juce::AsyncUpdater,
                                    public juce::DeletedAtShutdown
{
public:
    // Several calls before the message loop runs give one presetDataChanged() per observer.
    void notifyPresetDataChanged() { triggerAsyncUpdate(); }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<PresetDataChangeBroadcaster>;
    PresetDataChangeBroadcaster() = default;
};
} // namespace data
