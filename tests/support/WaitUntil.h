#pragma once

#include <functional>

namespace testsupport
{
// Polls a condition that another thread makes true, for at most timeoutMs of real time;
// returns whether it became true. For sequencing threads in tests, never for letting a
// time-out pass.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
} // namespace testsupport
