#pragma once

#include "midi/virtual/Scheduler.h"

#include <map>

namespace midi
{
// A Scheduler on the system's high-resolution clock, running its tasks on its own thread.
class RealTimeScheduler : public Scheduler, private juce::Thread
{
public:
    RealTimeScheduler();
    ~RealTimeScheduler() override;

    juce::int64 nowMicros() const override;
    void scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task) override;
    void cancel(const void* owner) override;

private:
    struct Task
    {
        const void* owner;
        std::function<void()> function;
    };
    // Keyed by (time, sequence number), so that equal times keep their order.
    using Key = std::pair<juce::int64, juce::uint64>;

    void run() override;
    // -1 (until woken) when nothing is pending.
    int nextWaitMilliseconds();

    juce::CriticalSection lock;
    std::map<Key, Task> tasks;
    juce::uint64 nextSequence = 0;
    const void* runningOwner = nullptr;
    juce::WaitableEvent wakeUp;
    juce::WaitableEvent taskFinished;
};
} // namespace midi
