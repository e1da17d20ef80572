#pragma once

#include <functional>

namespace testsupport
{
// Delivers pending asynchronous updates on the calling (message) thread.
void pumpMessages(int milliseconds = 20);
// Delivers them until the condition holds, for at most timeoutMs of real time; returns whether
// it held. A condition that holds returns at once.
bool pumpUntil(const std::function<bool()>& condition, int timeoutMs);
} // namespace testsupport
