#pragma once

#include "midi/engine/MidiClock.h"
#include "support/ManualScheduler.h"

namespace testsupport
{
// One simulated time for the virtual wire and device (as their scheduler) and for the
// program's waits (as its clock). A wait runs the wire's tasks in the order of their times up
// to its deadline and ends as soon as its event is signalled, so a 5-second time-out costs no
// real time, and a reply sent late arrives late in the very time the exchange waits in.
// Meant for one waiting thread at a time (the exchange's); runs are therefore repeatable.
class SimulatedTime : public ManualScheduler, public midi::MidiClock
{
public:
    juce::uint32 getMillisecondCounter() override;
    bool waitForEvent(juce::WaitableEvent& event, int milliseconds) override;
    void sleep(int milliseconds) override;
};
} // namespace testsupport
