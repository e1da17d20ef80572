#pragma once

#include "midi/CVTRMidiMessage.h"
#include "midi/engine/MidiClock.h"

#include <deque>

namespace midi
{
// Messages received on a MIDI thread, kept until the thread of a task reads them.
class MidiMessageQueue
{
public:
    virtual ~MidiMessageQueue() = default;

    void push(const CVTRMidiMessage& message);
    // The front message, removed; an empty message when the queue is empty.
    CVTRMidiMessage pop();
    bool isEmpty() const;
    // Blocks until a message is queued or the time-out of the clock has passed; true when
    // one is queued.
    bool waitUntilNotEmpty(MidiClock& clock, int timeoutMilliseconds);

private:
    juce::CriticalSection lock;
    std::deque<CVTRMidiMessage> messages;
    juce::WaitableEvent messageArrived;
};
} // namespace midi
