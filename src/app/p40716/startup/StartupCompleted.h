#pragma once

namespace p40716_application
{
// Set once the start-up sequence has run to its end (the automatic receive included).
inline bool startupCompleted = false;
} // namespace p40716_application
