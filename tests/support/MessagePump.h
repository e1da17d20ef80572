#pragma once

namespace testsupport
{
// Delivers pending asynchronous updates on the calling (message) thread.
void pumpMessages(int milliseconds = 20);
} // namespace testsupport
