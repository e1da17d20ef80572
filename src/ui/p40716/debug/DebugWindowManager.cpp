/*
 * Keeps the single debug window in a unique_ptr. Opening creates a window only when none exists.
 * Closing posts an async update whose handler deletes the window.
 */
#include "ui/p40716/debug/DebugWindowManager.h"

namespace p40716_debug
{
DebugWindowManager::~DebugWindowManager()
{
    // Drops a queued close before the window is deleted directly here.
    cancelPendingUpdate();
    debugWindow.reset();
}

void DebugWindowManager::openDebugWindow()
{
    if (debugWindow == nullptr)
        debugWindow = std::make_unique<DebugWindow>();
}

void DebugWindowManager::closeDebugWindow()
{
    triggerAsyncUpdate();
}

void DebugWindowManager::handleAsyncUpdate()
{
    debugWindow.reset();
}
} // namespace p40716_debug
