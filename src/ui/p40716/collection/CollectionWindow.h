#pragma once

#include "ui/p40716/mainwindow/SideWindow.h"

class CollectionComponent;

namespace p40716_ui
{
// The sound collection's window beside the main window. Closing it goes through the manager,
// so it is never deleted inside its own callback.
class CollectionWindow : public SideWindow
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffffffff;

    explicit CollectionWindow(p40716_preferences::PreferencesData& preferences);

    CollectionComponent& getCollection();

    void closeButtonPressed() override;
    // Typing goes to the search field when the window becomes active with nothing focused in it:
    // the window manager activates the window, not a component of it.
    void activeWindowStatusChanged() override;
    // The window itself never keeps the focus it is given: the search field takes it.
    void focusGained(FocusChangeType cause) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CollectionWindow)
};

// Owns the sound collection's window while it is open.
class CollectionWindowManager : public juce::AsyncUpdater, public juce::DeletedAtShutdown
{
public:
    static CollectionWindowManager& getInstance();
    ~CollectionWindowManager() override;

    // Opens the window, or brings it to the front.
    void openWindow();
    // The window goes on the next turn of the message loop.
    void closeWindow();
    // The window goes at once: at shutdown, before the collection it asks goes.
    void deleteWindow();
    CollectionWindow* getWindow() const { return window.get(); }

    void handleAsyncUpdate() override;

private:
    CollectionWindowManager() = default;
    std::unique_ptr<CollectionWindow> window;
    static inline CollectionWindowManager* instance = nullptr;
};
} // namespace p40716_ui
