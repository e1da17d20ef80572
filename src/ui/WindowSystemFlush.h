#pragma once

namespace ui
{
// Sends the requests the window system's client library still holds (a window just painted) to
// the server now, instead of with the next request that waits for an answer. X11 only;
// elsewhere nothing happens.
void flushWindowSystem();
} // namespace ui
