#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "DesktopRobot.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <dlfcn.h>

namespace testsupport
{
namespace
{
using FakeMotion = int (*)(::Display*, int, int, int, unsigned long);
using FakeButton = int (*)(::Display*, unsigned int, int, unsigned long);
using FakeKey = int (*)(::Display*, unsigned int, int, unsigned long);

// The top-level window (a child of the root) that holds a window.
::Window robotTopLevelOf(juce::X11Symbols& x11, ::Display* display, ::Window window)
{
    for (;;)
    {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (x11.xQueryTree(display, window, &root, &parent, &children, &count) == 0)
            return 0;
        if (children != nullptr)
            x11.xFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}
} // namespace

struct DesktopRobot::Connection
{
    juce::X11Symbols* x11 = nullptr;
    ::Display* display = nullptr;
    void* library = nullptr;
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
    FakeKey fakeKey = nullptr;

    void flush() const { x11->xSync(display, False); }
};

DesktopRobot::DesktopRobot() : connection(std::make_unique<Connection>())
{
    auto& c = *connection;
    c.x11 = juce::X11Symbols::getInstance();
    if (!c.x11->loadAllSymbols())
        return;
    c.library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (c.library == nullptr)
        return;
    c.fakeMotion = reinterpret_cast<FakeMotion>(dlsym(c.library, "XTestFakeMotionEvent"));
    c.fakeButton = reinterpret_cast<FakeButton>(dlsym(c.library, "XTestFakeButtonEvent"));
    c.fakeKey = reinterpret_cast<FakeKey>(dlsym(c.library, "XTestFakeKeyEvent"));
    c.display = c.x11->xOpenDisplay(nullptr);
    // Another program's windows come and go while the robot walks the window tree: a window gone
    // under a query is no answer, not the end of the test process (Xlib's own handler exits, and
    // would leave the programs the test started running).
    c.x11->xSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
}

DesktopRobot::~DesktopRobot()
{
    // The display outlives the test: the pointer goes back to the middle of the screen, where a
    // new server puts it, so that the next test's menus do not open under it.
    if (isAvailable())
        if (const auto* primary = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
            moveTo(primary->totalArea.getCentre());
    if (connection->display != nullptr)
        connection->x11->xCloseDisplay(connection->display);
    if (connection->library != nullptr)
        dlclose(connection->library);
}

bool DesktopRobot::isAvailable() const
{
    const auto& c = *connection;
    return c.display != nullptr && c.fakeMotion != nullptr && c.fakeButton != nullptr && c.fakeKey != nullptr;
}

void DesktopRobot::moveTo(juce::Point<int> screenPosition)
{
    connection->fakeMotion(connection->display, -1, screenPosition.x, screenPosition.y, 0);
    connection->flush();
}

void DesktopRobot::pressButton()
{
    connection->fakeButton(connection->display, 1, True, 0);
    connection->flush();
}

void DesktopRobot::releaseButton()
{
    connection->fakeButton(connection->display, 1, False, 0);
    connection->flush();
}

void DesktopRobot::clickAt(juce::Point<int> screenPosition)
{
    moveTo(screenPosition);
    pressButton();
    releaseButton();
}

void DesktopRobot::tapKey(Key key)
{
    auto& c = *connection;
    const auto symbol = key == Key::escape ? XK_Escape : key == Key::enter ? XK_Return : XK_Down;
    const auto code = c.x11->xKeysymToKeycode(c.display, static_cast<KeySym>(symbol));
    c.fakeKey(c.display, code, True, 0);
    c.fakeKey(c.display, code, False, 0);
    c.flush();
}

bool DesktopRobot::isStackedAbove(void* upperHandle, void* lowerHandle)
{
    auto& c = *connection;
    const auto upper = robotTopLevelOf(*c.x11, c.display, (::Window)upperHandle);
    const auto lower = robotTopLevelOf(*c.x11, c.display, (::Window)lowerHandle);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (c.x11->xQueryTree(c.display, c.x11->xDefaultRootWindow(c.display), &root, &parent, &children,
                          &count) == 0)
        return false;
    // Children come bottom first.
    int upperIndex = -1, lowerIndex = -1;
    for (unsigned int i = 0; i < count; ++i)
    {
        if (children[i] == upper)
            upperIndex = (int)i;
        if (children[i] == lower)
            lowerIndex = (int)i;
    }
    if (children != nullptr)
        c.x11->xFree(children);
    return upperIndex >= 0 && lowerIndex >= 0 && upperIndex > lowerIndex;
}

namespace
{
juce::String titleOf(juce::X11Symbols& x11, ::Display* display, ::Window window)
{
    // The framework sets WM_NAME as UTF-8 text.
    const auto name = x11.xInternAtom(display, "WM_NAME", False);
    ::Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    juce::String title;
    if (x11.xGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &items,
                               &after, &data) == Success &&
        data != nullptr && format == 8)
        title = juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(items));
    if (data != nullptr)
        x11.xFree(data);
    return title;
}

// Searches the root's children and their children (a window manager's frames hold the clients).
::Window findTitled(juce::X11Symbols& x11, ::Display* display, ::Window parentWindow,
                    const juce::String& title, int depth)
{
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (x11.xQueryTree(display, parentWindow, &root, &parent, &children, &count) == 0)
        return 0;
    ::Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
    {
        if (titleOf(x11, display, children[i]) == title)
            found = children[i];
        else if (depth > 1)
            found = findTitled(x11, display, children[i], title, depth - 1);
    }
    if (children != nullptr)
        x11.xFree(children);
    return found;
}
} // namespace

unsigned long DesktopRobot::findWindowTitled(const juce::String& title)
{
    auto& c = *connection;
    return findTitled(*c.x11, c.display, c.x11->xDefaultRootWindow(c.display), title, 3);
}

juce::Colour DesktopRobot::colourOnScreen(juce::Point<int> screenPosition)
{
    auto& c = *connection;
    auto* image = c.x11->xGetImage(c.display, c.x11->xDefaultRootWindow(c.display), screenPosition.x,
                                   screenPosition.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    // A true-colour screen of 24 bits: red, green and blue from the top byte down.
    const auto pixel = image->f.get_pixel(image, 0, 0);
    c.x11->xDestroyImage(image);
    return juce::Colour(static_cast<juce::uint8>((pixel >> 16) & 0xff),
                        static_cast<juce::uint8>((pixel >> 8) & 0xff),
                        static_cast<juce::uint8>(pixel & 0xff));
}

juce::Point<int> DesktopRobot::screenPositionOf(void* handle)
{
    auto& c = *connection;
    int x = 0, y = 0;
    ::Window child = 0;
    c.x11->xTranslateCoordinates(c.display, (::Window)handle, c.x11->xDefaultRootWindow(c.display), 0, 0, &x,
                                 &y, &child);
    return {x, y};
}

std::optional<juce::BorderSize<int>> DesktopRobot::frameAround(void* handle)
{
    auto& c = *connection;
    const auto extents = c.x11->xInternAtom(c.display, "_NET_FRAME_EXTENTS", False);
    ::Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<juce::BorderSize<int>> frame;
    if (c.x11->xGetWindowProperty(c.display, (::Window)handle, extents, 0, 4, False, XA_CARDINAL, &type,
                                  &format, &items, &after, &data) == Success &&
        data != nullptr && format == 32 && items == 4)
    {
        // Left, right, top, bottom, as longs.
        const auto* sides = reinterpret_cast<const long*>(data);
        frame = juce::BorderSize<int>(static_cast<int>(sides[2]), static_cast<int>(sides[0]),
                                      static_cast<int>(sides[3]), static_cast<int>(sides[1]));
    }
    if (data != nullptr)
        c.x11->xFree(data);
    return frame;
}

namespace
{
// The window through which a manager holds the screen (the ICCCM manager selection of screen
// 0), 0 for none: the server gives the selection up when the manager's connection closes.
::Window screenManager(juce::X11Symbols& x11, ::Display* display)
{
    return x11.xGetSelectionOwner(display, x11.xInternAtom(display, "WM_S0", False));
}

// How long a manager may take to start or to go.
constexpr juce::uint32 managerChangeMs = 10000;
} // namespace

ScopedWindowManager::ScopedWindowManager()
{
    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = x11->xOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    // The manager of a test before may still be leaving (while it holds the screen no new
    // client can get its window's number); a new one replaces it and holds the screen itself.
    const auto before = screenManager(*x11, display);
    if (process.start(juce::StringArray{"openbox", "--sm-disable", "--replace"}, 0))
    {
        const auto deadline = juce::Time::getMillisecondCounter() + managerChangeMs;
        while (process.isRunning() && juce::Time::getMillisecondCounter() < deadline)
        {
            if (const auto manager = screenManager(*x11, display); manager != 0 && manager != before)
            {
                running = true;
                break;
            }
            juce::Thread::sleep(20);
        }
    }
    x11->xCloseDisplay(display);
}

ScopedWindowManager::~ScopedWindowManager()
{
    // Gone before the next test's manager starts, so that two never fight over the screen.
    if (process.isRunning())
        process.kill();
    process.waitForProcessToFinish(static_cast<int>(managerChangeMs));
}
} // namespace testsupport
