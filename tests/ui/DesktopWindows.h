#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
// How many windows of the type the desktop holds.
template <typename WindowType>
int countDesktopWindows()
{
    auto& desktop = juce::Desktop::getInstance();
    int count = 0;
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (dynamic_cast<WindowType*>(desktop.getComponent(i)) != nullptr)
            ++count;
    return count;
}

// A window's place in the desktop's order, the front-most last; -1 when it is not there.
inline int desktopIndexOf(const juce::Component* window)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (desktop.getComponent(i) == window)
            return i;
    return -1;
}
} // namespace testsupport
