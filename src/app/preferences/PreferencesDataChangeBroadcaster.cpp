/*
 * Direct calls and watched broadcasters only schedule an async update, so a burst of changes
 * reaches each observer as one preferencesDataChanged call on the message thread.
 */
#include "app/preferences/PreferencesDataChangeBroadcaster.h"

namespace application
{
void PreferencesDataChangeBroadcaster::notifyChange()
{
    triggerAsyncUpdate();
}

void PreferencesDataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    triggerAsyncUpdate();
}

void PreferencesDataChangeBroadcaster::handleAsyncUpdate()
{
    forEachListener([](PreferencesDataChangeBroadcasterObserver& observer)
                    { observer.preferencesDataChanged(); });
}
} // namespace application
