/*
 * Listens to the undo manager from construction to destruction. Each change broadcast only
 * triggers an async update, so a burst of changes reaches each observer as one dataChanged().
 */
#include "app/DataChangeBroadcaster.h"

#include "app/ApplicationUndoManager.h"

namespace data
{
DataChangeBroadcaster::DataChangeBroadcaster()
{
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

DataChangeBroadcaster::~DataChangeBroadcaster()
{
    application::ApplicationUndoManager::removeListenerIfAlive(this);
}

void DataChangeBroadcaster::handleAsyncUpdate()
{
    forEachListener([](DataChangeObserver& o) { o.dataChanged(); });
}

void DataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    triggerAsyncUpdate();
}
} // namespace data
