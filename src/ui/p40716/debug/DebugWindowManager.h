#pragma once

#include "data/Singleton.h"
#include "ui/p40716/debug/DebugWindow.h"

#include <juce_events/juce_events.h>

namespace p40716_debug
{
// Owns the debug window while it is open. The window is closed asynchronously, never inside
// its own close callback; deleting the manager at shutdown deletes an open window.
class DebugWindowManager : public Singleton<DebugWindowManager>,
                           public juce::DeletedAtShutdown,
                           public juce::AsyncUpdater
{
public:
    ~DebugWindowManager() override;

    DebugWindow* getDebugWindow() const { return debugWindow.get(); }

    // An open window is left as it is, not even brought to the front.
    void openDebugWindow();
    // The window goes on the next turn of the message loop.
    void closeDebugWindow();

    void handleAsyncUpdate() override;

private:
    friend class Singleton<DebugWindowManager>;
    DebugWindowManager() = default;

    std::unique_ptr<DebugWindow> debugWindow;

    JUCE_DECLARE_NON_COPYABLE(DebugWindowManager)
};
} // namespace p40716_debug
