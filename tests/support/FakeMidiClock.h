#pragma once

#include "midi/engine/MidiClock.h"

#include <atomic>
#include <vector>

namespace testsupport
{
// A clock that only moves when told to, so time-outs of seconds pass in microseconds.
// In manual mode the test moves it with advance(); with auto-advance, a wait whose event is
// not signalled within a short real grace period jumps the clock to the end of that wait.
class FakeMidiClock : public midi::MidiClock
{
public:
    explicit FakeMidiClock(juce::uint32 startTime = 1000) : now(startTime) {}

    juce::uint32 getMillisecondCounter() override;
    bool waitForEvent(juce::WaitableEvent& event, int milliseconds) override;
    void sleep(int milliseconds) override { advance(static_cast<juce::uint32>(juce::jmax(0, milliseconds))); }

    // Moves the clock on and wakes every waiter so that it re-checks its deadline.
    void advance(juce::uint32 milliseconds);

    // Real milliseconds a waiter gives its event before the clock jumps; -1 = manual mode.
    void setAutoAdvance(int graceMilliseconds) { autoAdvanceGrace.store(graceMilliseconds); }

    // Blocks (real time, at most timeoutMilliseconds) until some thread waits on this clock
    // and has not been woken since. Call it before advance() so no wake-up is lost.
    bool waitForWaiter(int timeoutMilliseconds = 5000);

    int getNumWaiters();

private:
    std::atomic<juce::uint32> now;
    std::atomic<int> autoAdvanceGrace{-1};
    juce::CriticalSection lock;
    std::vector<juce::WaitableEvent*> waiters;
    juce::WaitableEvent waiterArrived;

    JUCE_DECLARE_NON_COPYABLE(FakeMidiClock)
};
} // namespace testsupport
