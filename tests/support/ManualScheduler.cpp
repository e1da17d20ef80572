/*
 * Holds tasks in a map ordered by due time and then by arrival. They run only from advanceBy,
 * runDue or runUntilIdle, one per runNextDueBy call, with the lock released while each runs.
 */
#include "support/ManualScheduler.h"

namespace testsupport
{
juce::int64 ManualScheduler::nowMicros() const
{
    const juce::ScopedLock scope(lock);
    return now;
}

void ManualScheduler::scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task)
{
    const juce::ScopedLock scope(lock);
    tasks.emplace(Key{timeMicros, nextSequence++}, Task{owner, std::move(task)});
}

void ManualScheduler::cancel(const void* owner)
{
    const juce::ScopedLock scope(lock);
    for (auto it = tasks.begin(); it != tasks.end();)
        it = it->second.owner == owner ? tasks.erase(it) : std::next(it);
}

bool ManualScheduler::runNextDueBy(juce::int64 limit)
{
    std::function<void()> function;
    {
        const juce::ScopedLock scope(lock);
        if (tasks.empty() || tasks.begin()->first.first > limit)
            return false;
        // jmax keeps time from going back when a task due in the past runs.
        now = juce::jmax(now, tasks.begin()->first.first);
        function = std::move(tasks.begin()->second.function);
        tasks.erase(tasks.begin());
    }
    function();
    return true;
}

void ManualScheduler::advanceBy(juce::int64 micros)
{
    // The target is fixed first, so tasks scheduled by running tasks also run if they are due by
    // it. Afterwards time lands on the target even when no task was due.
    const juce::int64 target = nowMicros() + micros;
    while (runNextDueBy(target))
    {
    }
    const juce::ScopedLock scope(lock);
    now = juce::jmax(now, target);
}

void ManualScheduler::runUntilIdle()
{
    while (runNextDueBy(std::numeric_limits<juce::int64>::max()))
    {
    }
}

int ManualScheduler::getNumPending() const
{
    const juce::ScopedLock scope(lock);
    return static_cast<int>(tasks.size());
}
} // namespace testsupport
