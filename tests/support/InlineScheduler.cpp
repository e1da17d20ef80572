/*
 * Keeps pending tasks in a map ordered by due time and then by arrival, and every schedule or
 * clock move drains whatever is due.
 */
#include "support/InlineScheduler.h"

namespace testsupport
{
juce::int64 InlineScheduler::nowMicros() const
{
    const juce::ScopedLock scope(lock);
    return now;
}

void InlineScheduler::scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task)
{
    {
        const juce::ScopedLock scope(lock);
        // The sequence number breaks ties, so tasks due at the same time run in the order they
        // were scheduled.
        tasks.emplace(Key{timeMicros, nextSequence++}, Task{owner, std::move(task)});
    }
    runDueTasks();
}

void InlineScheduler::cancel(const void* owner)
{
    const juce::ScopedLock scope(lock);
    for (auto it = tasks.begin(); it != tasks.end();)
        it = it->second.owner == owner ? tasks.erase(it) : std::next(it);
}

void InlineScheduler::advanceBy(juce::int64 micros)
{
    {
        const juce::ScopedLock scope(lock);
        now += micros;
    }
    runDueTasks();
}

int InlineScheduler::getNumPending() const
{
    const juce::ScopedLock scope(lock);
    return static_cast<int>(tasks.size());
}

void InlineScheduler::runDueTasks()
{
    {
        const juce::ScopedLock scope(lock);
        // A task that schedules another, or a second thread, returns here; the loop already
        // running picks up the new task if it is due.
        if (running)
            return;
        running = true;
    }
    for (;;)
    {
        std::function<void()> function;
        {
            const juce::ScopedLock scope(lock);
            if (tasks.empty() || tasks.begin()->first.first > now)
            {
                running = false;
                return;
            }
            // The task is taken out and run without the lock, so it may itself schedule or cancel.
            function = std::move(tasks.begin()->second.function);
            tasks.erase(tasks.begin());
        }
        function();
    }
}
} // namespace testsupport
