#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_menu
{
// The four menus of the menu bar, in order.
enum class MenuIndex
{
    file = 0,
    edit = 1,
    midi = 2,
    option = 3
};

inline constexpr int numMenus = 4;

// A command id, or 0 for a separator.
inline constexpr int menuSeparator = 0;

// Whether the File menu ends with Quit: macOS offers it in the application menu it makes
// itself; elsewhere the File menu is the place users look for it.
#if JUCE_MAC
inline constexpr bool quitItemInFileMenu = false;
#else
inline constexpr bool quitItemInFileMenu = true;
#endif

// The items of one menu. The developer items (legacy import, preset saving) and the debug
// window item appear only when their mode is on; Quit ends the File menu when asked for.
std::vector<int> menuItems(MenuIndex menu, bool developerMode, bool debugWindowEnabled, bool quitInFileMenu);

// The text keys of the menu names.
const char* menuNameKey(MenuIndex menu);
} // namespace p40716_menu
