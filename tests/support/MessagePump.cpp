/*
 * Runs the JUCE message loop on the calling thread, in 10 ms slices while waiting for a condition.
 */
#include "support/MessagePump.h"

#include <juce_events/juce_events.h>

namespace testsupport
{
void pumpMessages(int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (!condition())
    {
        // The signed difference stays correct when the millisecond counter wraps.
        if (static_cast<juce::int32>(end - juce::Time::getMillisecondCounter()) <= 0)
            return false;
        pumpMessages(10);
    }
    return true;
}
} // namespace testsupport
