#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

namespace testsupport
{
// Real input for the desktop tests: the X server's test extension moves the pointer, presses
// buttons and keys as a person would, so the events reach the program through the server and
// the window manager, not through a component's own methods. Its own connection to the
// display; a robot that could not reach the display or the extension is not available.
class DesktopRobot
{
public:
    DesktopRobot();
    ~DesktopRobot();

    bool isAvailable() const;

    void moveTo(juce::Point<int> screenPosition);
    void pressButton();
    void releaseButton();
    void clickAt(juce::Point<int> screenPosition);
    enum class Key
    {
        escape,
        enter,
        down
    };
    void tapKey(Key key);

    // Whether the first window is stacked above the second on the screen (both native
    // handles of the framework's windows; each counts by the top-level window holding it).
    bool isStackedAbove(void* upperHandle, void* lowerHandle);

    // The client window of another program whose title (WM_NAME) is the given text, 0 for none.
    unsigned long findWindowTitled(const juce::String& title);

    // The colour the screen shows at a point, whichever window draws it.
    juce::Colour colourOnScreen(juce::Point<int> screenPosition);

    // Where the server has a window's top left corner on the screen.
    juce::Point<int> screenPositionOf(void* handle);

    // What the window manager draws around a window (_NET_FRAME_EXTENTS: its title bar and
    // borders); nothing when the manager has not said.
    std::optional<juce::BorderSize<int>> frameAround(void* handle);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

// A window manager (openbox) on the display for as long as it lives, so that focus, stacking
// and activation behave as on a desktop. Waits until the manager has taken the screen.
class ScopedWindowManager
{
public:
    ScopedWindowManager();
    ~ScopedWindowManager();

    bool isRunning() const { return running; }

private:
    juce::ChildProcess process;
    bool running = false;
};
} // namespace testsupport
