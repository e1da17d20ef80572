#pragma once

namespace ui
{
// While running, hands window-system events that already wait in the client library's queue
// to the framework's event handler (X11 only; elsewhere nothing happens). Started once the
// first window exists, stopped before the windows go.
void startDeliveringQueuedWindowEvents();
void stopDeliveringQueuedWindowEvents();
} // namespace ui
