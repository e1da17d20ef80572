/*
 * Turns the scheduler's simulated microseconds into the program's millisecond counter and waits,
 * so waiting advances simulated time instead of spending real time.
 */
#include "support/SimulatedTime.h"

namespace testsupport
{
namespace
{
constexpr juce::uint32 kClockOrigin = 1000;
constexpr juce::int64 kMicrosPerMillisecond = 1000;
} // namespace

juce::uint32 SimulatedTime::getMillisecondCounter()
{
    // Counts from 1000: at simulated time 0 it reads 1000, and after 2500 microseconds it reads
    // 1002.
    return kClockOrigin + static_cast<juce::uint32>(nowMicros() / kMicrosPerMillisecond);
}

bool SimulatedTime::waitForEvent(juce::WaitableEvent& event, int milliseconds)
{
    const juce::int64 deadline = nowMicros() + juce::jmax(0, milliseconds) * kMicrosPerMillisecond;
    for (;;)
    {
        if (event.wait(0))
            return true;
        if (!runNextDueBy(deadline))
        {
            // Nothing more is due before the deadline, so time jumps straight to it and the event
            // gets one last check.
            advanceBy(deadline - nowMicros());
            return event.wait(0);
        }
    }
}

void SimulatedTime::sleep(int milliseconds)
{
    advanceBy(juce::jmax(0, milliseconds) * kMicrosPerMillisecond);
}
} // namespace testsupport
