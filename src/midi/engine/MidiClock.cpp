/*
 * Supplies the real clock as one function-local static that forwards to the framework's counter,
 * event waits and sleeps.
 */
#include "midi/engine/MidiClock.h"

namespace midi
{
namespace
{
class SystemMidiClock final : public MidiClock
{
public:
    juce::uint32 getMillisecondCounter() override { return juce::Time::getMillisecondCounter(); }

    bool waitForEvent(juce::WaitableEvent& event, int milliseconds) override
    {
        // Negative times are clamped to 0, so an overdue deadline polls the event instead of
        // waiting for ever.
        return event.wait(juce::jmax(0, milliseconds));
    }

    void sleep(int milliseconds) override { juce::Thread::sleep(milliseconds); }
};
} // namespace

MidiClock& MidiClock::getSystemClock()
{
    static SystemMidiClock clock;
    return clock;
}
} // namespace midi
