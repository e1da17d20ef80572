#pragma once

#include "midi/virtual/Scheduler.h"

#include <map>

namespace testsupport
{
// A scheduler whose time moves only when the test says so. Due tasks run on the thread
// that moves the time, one at a time, each at its own time.
class ManualScheduler : public midi::Scheduler
{
public:
    juce::int64 nowMicros() const override;
    void scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task) override;
    void cancel(const void* owner) override;

    // Runs every task due up to now + micros, also those they schedule meanwhile.
    void advanceBy(juce::int64 micros);
    void runDue() { advanceBy(0); }
    // Runs tasks until none is left, moving time as far as the last one.
    void runUntilIdle();
    int getNumPending() const;

protected:
    // Runs the first task due by `limit` (time moving to it) and true; false when none is due.
    bool runNextDueBy(juce::int64 limit);

private:
    using Key = std::pair<juce::int64, juce::uint64>;
    struct Task
    {
        const void* owner;
        std::function<void()> function;
    };

    mutable juce::CriticalSection lock;
    juce::int64 now = 0;
    juce::uint64 nextSequence = 0;
    std::map<Key, Task> tasks;
};
} // namespace testsupport
