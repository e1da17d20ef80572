/*
 * Polls the condition, yielding between tries, until it holds or a real-time deadline passes.
 */
#include "support/WaitUntil.h"

#include <juce_core/juce_core.h>

namespace testsupport
{
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (!condition())
    {
        // The signed difference stays correct when the 32-bit millisecond counter wraps past the
        // deadline.
        if (static_cast<juce::int32>(end - juce::Time::getMillisecondCounter()) <= 0)
            return false;
        juce::Thread::yield();
    }
    return true;
}
} // namespace testsupport
