/*
 * Keeps a static flag set from construction to destruction of the singleton, so that listeners
 * leaving late at shutdown skip a manager already deleted.
 */
#include "app/ApplicationUndoManager.h"

namespace application
{
ApplicationUndoManager::ApplicationUndoManager() : juce::UndoManager(maxStoredUnits, minTransactionsKept)
{
    alive = true;
}

ApplicationUndoManager::~ApplicationUndoManager()
{
    alive = false;
}

void ApplicationUndoManager::removeListenerIfAlive(juce::ChangeListener* listener)
{
    if (alive)
        getInstance()->removeChangeListener(listener);
}
} // namespace application
