#include "support/FakeMidiClock.h"

#include <algorithm>

namespace testsupport
{
namespace
{
// A test that forgets to move the clock fails instead of hanging.
constexpr int realSafetyTimeoutMs = 10000;

// How often any fake clock has moved, and the count each thread saw when it last read the
// time: a thread that read the time before a move and only then starts waiting must not
// sleep through that move.
std::atomic<juce::uint64> moves{0};
thread_local juce::uint64 movesSeen = 0;
} // namespace

juce::uint32 FakeMidiClock::getMillisecondCounter()
{
    movesSeen = moves.load();
    return now.load();
}

bool FakeMidiClock::waitForEvent(juce::WaitableEvent& event, int milliseconds)
{
    const auto deadline = now.load() + static_cast<juce::uint32>(juce::jmax(0, milliseconds));
    const int grace = autoAdvanceGrace.load();
    if (grace >= 0)
    {
        if (event.wait(grace))
            return true;
        if (static_cast<juce::int32>(deadline - now.load()) > 0)
            advance(deadline - now.load());
        return false;
    }

    {
        const juce::ScopedLock sl(lock);
        if (movesSeen != moves.load())
            return true;
        waiters.push_back(&event);
    }
    waiterArrived.signal();
    // advance() signals the same event, so the caller cannot tell a wake-up by time from one
    // by the event; it re-checks both, as every user of a clock does.
    const bool signalled = event.wait(realSafetyTimeoutMs);
    {
        const juce::ScopedLock sl(lock);
        auto it = std::find(waiters.begin(), waiters.end(), &event);
        if (it != waiters.end())
            waiters.erase(it);
    }
    return signalled;
}

void FakeMidiClock::advance(juce::uint32 milliseconds)
{
    const juce::ScopedLock sl(lock);
    now.fetch_add(milliseconds);
    moves.fetch_add(1);
    // Woken waiters leave the list here, so waitForWaiter() afterwards sees only a waiter
    // that has re-checked the new time and waits again.
    for (auto* waiter : waiters)
        waiter->signal();
    waiters.clear();
}

bool FakeMidiClock::waitForWaiter(int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
    while (getNumWaiters() == 0)
    {
        const auto left = static_cast<juce::int32>(end - juce::Time::getMillisecondCounter());
        if (left <= 0)
            return false;
        waiterArrived.wait(left);
    }
    return true;
}

int FakeMidiClock::getNumWaiters()
{
    const juce::ScopedLock sl(lock);
    return static_cast<int>(waiters.size());
}
} // namespace testsupport
