#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "WindowManagerAtoms.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
void createWindowManagerAtoms()
{
#if JUCE_LINUX || JUCE_BSD
    // The names the framework only looks up, never creates.
    const char* const names[] = {"WM_PROTOCOLS",        "WM_TAKE_FOCUS",   "WM_DELETE_WINDOW",
                                 "_NET_WM_PING",        "WM_CHANGE_STATE", "WM_STATE",
                                 "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",   "_NET_WM_STATE_HIDDEN"};
    auto* x11 = juce::X11Symbols::getInstance();
    if (!x11->loadAllSymbols())
        return;
    auto* display = x11->xOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    // The connection is never closed: a server that loses its last client resets and forgets
    // its atoms again.
    for (const auto* name : names)
        x11->xInternAtom(display, name, False);
#endif
}
} // namespace testsupport
