#pragma once

#include "midi/CVTRMidi.h"
#include "midi/MidiMessageQueue.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/p40716/AnalyzedInformation.h"
#include "midi/p40716/SysExGenerator.h"

#include <vector>

namespace midi
{
class MidiClock;
class MidiDeviceManager;
} // namespace midi

namespace p40716_midi
{
// One request/response step of an exchange: it listens to the port layer for as long as it
// exists, keeps every system-exclusive message that arrives, and waits for a reply of an
// expected kind without spinning: the wait sleeps on an event that a queued message, or an
// exit request to the waiting thread, wakes.
class MidiCommunicationTask : public CVTRMidiListener, private juce::Thread::Listener
{
public:
    MidiCommunicationTask(midi::MidiDeviceManager& deviceManager, int channel);
    ~MidiCommunicationTask() override;

    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override;

    // The first queued message of one of the kinds, or a default result (kind Unknown) when
    // none arrived within the time-out or the waiting thread was asked to exit. Messages of
    // other kinds are discarded; numbers and indexes of a reply are not compared.
    AnalyzedInformation waitForReply(const std::vector<int>& expectedKinds, int timeoutMs);

    int getChannel() const { return channel; }

protected:
    // Sends one message, waits for [Broken, successKind, Nak] and maps the outcome to a code:
    // nothing → Timeout (Canceled when the wait ended because its thread was asked to exit),
    // Broken → MessageBroken, Nak → nakCode, success → NoError with the reply in `reply`.
    midi::MidiCommunicationError exchange(const juce::MemoryBlock& message, int successKind,
                                          midi::MidiCommunicationError nakCode, int timeoutMs,
                                          AnalyzedInformation& reply);

    void send(const juce::MemoryBlock& message);
    midi::MidiCommunicationError noReplyCode() const;

    SysExGenerator generator() const { return SysExGenerator(channel, familyCode); }
    void setChannel(int newChannel) { channel = newChannel; }
    int getFamilyCode() const { return familyCode; }

private:
    void exitSignalSent() override { wakeUp.signal(); }

    CVTRMidi& midi;
    midi::MidiClock& clock;
    const int familyCode;
    int channel;
    midi::MidiMessageQueue queue;
    juce::WaitableEvent wakeUp;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationTask)
};
} // namespace p40716_midi
