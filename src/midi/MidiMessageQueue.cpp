#include "midi/MidiMessageQueue.h"

namespace midi
{
void MidiMessageQueue::push(const CVTRMidiMessage& message)
{
    {
        const juce::ScopedLock scope(lock);
        messages.push_back(message);
    }
    messageArrived.signal();
}

CVTRMidiMessage MidiMessageQueue::pop()
{
    const juce::ScopedLock scope(lock);
    jassert(!messages.empty());
    if (messages.empty())
        return {};
    CVTRMidiMessage front = messages.front();
    messages.pop_front();
    return front;
}

bool MidiMessageQueue::isEmpty() const
{
    const juce::ScopedLock scope(lock);
    return messages.empty();
}

bool MidiMessageQueue::waitUntilNotEmpty(MidiClock& clock, int timeoutMilliseconds)
{
    // The event may still be signalled by a message that was already taken, and the clock
    // may wake early, so the queue and the deadline are checked after every wake-up.
    const juce::uint32 start = clock.getMillisecondCounter();
    const auto timeout = static_cast<juce::uint32>(juce::jmax(0, timeoutMilliseconds));
    for (;;)
    {
        if (!isEmpty())
            return true;
        const juce::uint32 elapsed = clock.getMillisecondCounter() - start;
        if (elapsed >= timeout)
            return false;
        clock.waitForEvent(messageArrived, static_cast<int>(timeout - elapsed));
    }
}
} // namespace midi
