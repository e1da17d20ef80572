#pragma once

#include "app/DataEditStatusListener.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{
// Whether the document has changes that are not saved. Several changes before the message
// loop runs give one notification carrying the final value.
class DataEditStatus : public Singleton<DataEditStatus>,
                       public ListenerHolder<DataEditStatusListener>,
                       public juce::AsyncUpdater,
                       public juce::DeletedAtShutdown
{
public:
    void setEdited();
    void clearEdited();
    bool isEdited() const { return edited; }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<DataEditStatus>;
    DataEditStatus() = default;

    bool edited = false;
};
} // namespace application
