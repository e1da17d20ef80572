#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace midi
{
// Time and deferred work of the virtual MIDI wire and device, in microseconds, so that
// tests decide when time passes. Tasks run one at a time, in the order of their times,
// tasks of equal times in the order they were scheduled.
class Scheduler
{
public:
    virtual ~Scheduler() = default;

    // Monotonic time in microseconds from an arbitrary origin.
    virtual juce::int64 nowMicros() const = 0;
    // Runs task at (or soon after) timeMicros. owner identifies the task for cancel.
    virtual void scheduleAt(juce::int64 timeMicros, const void* owner, std::function<void()> task) = 0;
    // Drops every pending task of owner; when one of its tasks is running on another
    // thread, waits until it has ended.
    virtual void cancel(const void* owner) = 0;
};
} // namespace midi
