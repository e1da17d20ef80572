#pragma once

namespace p40716_debug
{
// "Open Debug Window": opens the debug window unless one is open.
void showDebugWindowCommand();
} // namespace p40716_debug
