/*
 * Menu command that asks the debug window manager to open its window, keeping one that already
 * exists.
 */
#include "ui/p40716/debug/DebugWindowCommands.h"

#include "ui/p40716/debug/DebugWindowManager.h"

namespace p40716_debug
{
void showDebugWindowCommand()
{
    DebugWindowManager::getInstance()->openDebugWindow();
}
} // namespace p40716_debug
