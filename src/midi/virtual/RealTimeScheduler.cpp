/*
 * Runs scheduled tasks on a dedicated thread in order of their (time, sequence) key, sleeping on
 * wakeUp until the earliest task is due or a new one arrives. One lock guards the task map, the
 * sequence counter and runningOwner. cancel drops pending tasks under that lock and uses
 * runningOwner and taskFinished to wait out a task of the same owner running on the scheduler
 * thread.
 */
#include "midi/virtual/RealTimeScheduler.h"

namespace midi
{
RealTimeScheduler::RealTimeScheduler() : juce::Thread("VirtualMidiScheduler")
{
    // The thread starts at once, so tasks may be scheduled right after construction.
    startThread();
}

RealTimeScheduler::~RealTimeScheduler()
{
    // The exit flag is set before wakeUp is signalled, so a run loop waiting without a timeout on
    // an empty map returns and sees it; stopThread(-1) then waits with no time limit.
    signalThreadShouldExit();
    wakeUp.signal();
    stopThread(-1);
}

juce::int64 RealTimeScheduler::nowMicros() const
{
    const auto ticks = juce::Time::getHighResolutionTicks();
    const auto perSecond = juce::Time::getHighResolutionTicksPerSecond();
    // Splitting the ticks into whole seconds and a remainder keeps ticks * 1000000 from
    // overflowing; for example, 2500 ticks at 1000 per second gives 2 * 1000000 + 500 * 1000000 /
    // 1000 = 2500000 µs.
    return ticks / perSecond * 1000000 + (ticks % perSecond) * 1000000 / perSecond;
}

void RealTimeScheduler::scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task)
{
    {
        const juce::ScopedLock scope(lock);
        tasks.emplace(Key{timeMicros, nextSequence++}, Task{owner, std::move(task)});
    }
    // Signalled after the lock is released, so the thread recomputes its wait in case the new task
    // is earlier than the one it was sleeping for.
    wakeUp.signal();
}

void RealTimeScheduler::cancel(const void* owner)
{
    const juce::ScopedLock scope(lock);
    for (auto it = tasks.begin(); it != tasks.end();)
        it = it->second.owner == owner ? tasks.erase(it) : std::next(it);

    // A task of owner that runs now on the scheduler's thread is waited for; from inside
    // a task there is nothing to wait for.
    while (runningOwner == owner && getCurrentThreadId() != getThreadId())
    {
        const juce::ScopedUnlock unlock(lock);
        // Rechecks every millisecond with the lock released, so the running task can finish and
        // clear runningOwner.
        taskFinished.wait(1);
    }
}

void RealTimeScheduler::run()
{
    while (!threadShouldExit())
    {
        Task task{nullptr, nullptr};
        {
            const juce::ScopedLock scope(lock);
            if (!tasks.empty())
            {
                const auto first = tasks.begin();
                // The task is taken and runningOwner set under the same lock, so a concurrent
                // cancel either removes the task first or sees it as running.
                const juce::int64 waitMicros = first->first.first - nowMicros();
                if (waitMicros <= 0)
                {
                    task = std::move(first->second);
                    tasks.erase(first);
                    runningOwner = task.owner;
                }
            }
        }

        if (task.function)
        {
            // Runs without the lock, so a task may schedule or cancel tasks itself.
            task.function();
            {
                const juce::ScopedLock scope(lock);
                runningOwner = nullptr;
            }
            taskFinished.signal();
            // Looks for the next due task at once, without sleeping.
            continue;
        }

        wakeUp.wait(nextWaitMilliseconds());
    }
}

int RealTimeScheduler::nextWaitMilliseconds()
{
    const juce::ScopedLock scope(lock);
    if (tasks.empty())
        return -1;
    // For example, 1500 µs ahead gives (1500 + 999) / 1000 = 2 ms; a task already past due gives
    // 0, and waits are capped at 1000 ms.
    const juce::int64 waitMicros = tasks.begin()->first.first - nowMicros();
    // Rounded up, so the thread does not wake before the task is due and spin.
    return static_cast<int>(juce::jlimit<juce::int64>(0, 1000, (waitMicros + 999) / 1000));
}
} // namespace midi
