#include "ui/p40716/debug/DebugWindowCommands.h"

namespace p40716_debug
{
// Placeholder until the debug window exists: the command opens nothing.
void showDebugWindowCommand() {}
} // namespace p40716_debug
