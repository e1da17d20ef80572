#pragma once

#include "data/Singleton.h"
#include "ui/p40716/preset/PresetWindow.h"

#include <juce_events/juce_events.h>

namespace p40716_ui
{
// Creates what a preset window uses until it goes (the desktop, the preferences, the data
// center, the current program and the broadcasters the list listens to). As the manager's
// first base it runs before the manager registers for deletion at shutdown, so the framework
// deletes all of these after the manager and the window it may still hold.
class PresetWindowDependencies
{
protected:
    PresetWindowDependencies();
};

// Owns the preset window while it is open and records in the preference "ShowPresetWindow"
// whether the user left it open. The window is closed asynchronously, never inside its own
// close callback; deleting the manager at shutdown deletes an open window without touching
// the preference, so the next start opens it again.
class PresetWindowManager : private PresetWindowDependencies,
                            public Singleton<PresetWindowManager>,
                            public juce::AsyncUpdater,
                            public juce::DeletedAtShutdown
{
public:
    ~PresetWindowManager() override;

    bool isPresetWindowOpen() const { return presetWindow != nullptr; }
    PresetWindow* getPresetWindow() const { return presetWindow.get(); }

    // Does nothing while a window exists.
    void openPresetWindow();
    // The window goes on the next turn of the message loop.
    void closePresetWindow();

    void handleAsyncUpdate() override;

private:
    friend class Singleton<PresetWindowManager>;
    PresetWindowManager() = default;

    std::unique_ptr<PresetWindow> presetWindow;

    JUCE_DECLARE_NON_COPYABLE(PresetWindowManager)
};
} // namespace p40716_ui
