#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// The one place where the MIDI machinery reads time or waits for it. Exchanges, the device
// search and the live transmitters take a clock, so tests can run a 5-second time-out
// without spending 5 seconds.
class MidiClock
{
public:
    virtual ~MidiClock() = default;

    // Monotonic milliseconds that wrap at 2^32; compare two readings by unsigned difference.
    virtual juce::uint32 getMillisecondCounter() = 0;

    // Blocks until the event is signalled or the given time of this clock has passed: false
    // when the time ran out, true on an earlier wake-up. A clock may wake its waiters when its
    // own time moves, so callers re-check their condition and deadline in a loop.
    virtual bool waitForEvent(juce::WaitableEvent& event, int milliseconds) = 0;

    virtual void sleep(int milliseconds) = 0;

    // The real clock: the framework's millisecond counter and real waits.
    static MidiClock& getSystemClock();
};
} // namespace midi
