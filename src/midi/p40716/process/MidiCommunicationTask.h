#pragma once

#include "midi/CVTRMidi.h"
#include "midi/MidiMessageQueue.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/p40716/AnalyzedInformation.h"
#include "midi/p40716/SysExGenerator.h"
#include "midi/p40716/process/ExpectedReply.h"
#include "midi/p40716/process/StepRetryObserver.h"

#include <atomic>
#include <functional>
#include <vector>

namespace midi
{
class MidiClock;
class MidiDeviceManager;
struct LinkCounters;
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
    // The observer, when given, hears of the steps that go again.
    MidiCommunicationTask(midi::MidiDeviceManager& deviceManager, int channel,
                          StepRetryObserver* observer = nullptr);
    ~MidiCommunicationTask() override;

    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override;
    void sysExSent(CVTRMidi&, int length) override;

    // The first queued message of one of the kinds, or a default result (kind Unknown) when
    // none arrived within the time-out or the waiting thread was asked to exit. Messages of
    // other kinds are discarded; numbers and indexes of a reply are not compared.
    AnalyzedInformation waitForReply(const std::vector<int>& expectedKinds, int timeoutMs);

    int getChannel() const { return channel; }

protected:
    // One step: drops what is left over from earlier steps, sends the message and waits for
    // its answer (see ExpectedReply); whatever else arrives is set aside and counted. No
    // answer (Timeout) or a broken one (MessageBroken) sends the message again, up to the
    // device manager's step retries; a refusal gives nakCode at once; Canceled when the
    // thread was asked to exit. On success the answer is in `reply`.
    midi::MidiCommunicationError exchange(const juce::MemoryBlock& message, const ExpectedReply& expected,
                                          midi::MidiCommunicationError nakCode, int timeoutMs,
                                          const StepItem& item, AnalyzedInformation& reply);

    void send(const juce::MemoryBlock& message);
    int getStepRetries() const { return stepRetries; }
    // Counts a step that goes again without telling the observer.
    void countRetry();
    midi::MidiCommunicationError noReplyCode() const;

    SysExGenerator generator() const { return SysExGenerator(channel, familyCode); }
    void setChannel(int newChannel) { channel = newChannel; }
    int getFamilyCode() const { return familyCode; }

private:
    void exitSignalSent() override { wakeUp.signal(); }

    // One attempt of a step: sends, then waits for the answer.
    midi::MidiCommunicationError attempt(const juce::MemoryBlock& message, const ExpectedReply& expected,
                                         midi::MidiCommunicationError nakCode, int timeoutMs,
                                         AnalyzedInformation& reply);
    using Acceptance = std::function<bool(const CVTRMidiMessage&, const AnalyzedInformation&)>;
    // The first queued message the function accepts, or a default result (kind Unknown) when
    // none did within the time-out or the waiting thread was asked to exit.
    AnalyzedInformation waitUntilAccepted(const Acceptance& accepts, int timeoutMs);
    // The answer, a broken answer or a refusal; a default result (Unknown) when none came.
    AnalyzedInformation waitForAnswer(const ExpectedReply& expected, int timeoutMs, ReplyVerdict& verdict);
    void dropLeftovers();

    CVTRMidi& midi;
    midi::MidiClock& clock;
    midi::LinkCounters& linkCounters;
    const int stepRetries;
    StepRetryObserver* const retryObserver;
    const int familyCode;
    int channel;
    midi::MidiMessageQueue queue;
    // True from a step's request until it has gone out: what arrives meanwhile cannot answer it.
    std::atomic<bool> requestOnItsWay{false};
    juce::WaitableEvent wakeUp;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationTask)
};
} // namespace p40716_midi
