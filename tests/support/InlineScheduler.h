#pragma once

#include "midi/virtual/Scheduler.h"

#include <map>

namespace testsupport
{
// A scheduler that runs due tasks at once, on the thread that schedules them, so a virtual
// device on an instant wire has answered before the send that asked it returns: an exchange
// is quiet whenever it waits, and a fake clock may jump its time-outs without losing a
// reply. Tasks due later wait for advanceBy. One thread runs tasks at a time; a task that
// falls due on another thread meanwhile is run by the thread already running tasks.
class InlineScheduler : public midi::Scheduler
{
public:
    juce::int64 nowMicros() const override;
    void scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task) override;
    void cancel(const void* owner) override;

    void advanceBy(juce::int64 micros);
    int getNumPending() const;

private:
    void runDueTasks();

    using Key = std::pair<juce::int64, juce::uint64>;
    struct Task
    {
        const void* owner;
        std::function<void()> function;
    };

    mutable juce::CriticalSection lock;
    juce::int64 now = 0;
    juce::uint64 nextSequence = 0;
    bool running = false;
    std::map<Key, Task> tasks;
};
} // namespace testsupport
