#pragma once

namespace p40716_application
{
// Set once the start-up sequence has run to its end. Shutdown only tears the main window down
// and closes the ports after it; a quit during start-up leaves that to the framework.
inline bool startupCompleted = false;
} // namespace p40716_application
