#include "midi/p40716/process/MidiCommunicationTask.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/p40716/MidiMessageAnalyzer.h"

#include <algorithm>

namespace p40716_midi
{
namespace
{
// Lets an exit request to the waiting thread wake the wait for as long as it runs.
class ExitWakeRegistration
{
public:
    explicit ExitWakeRegistration(juce::Thread::Listener& listener)
        : thread(juce::Thread::getCurrentThread()), wake(listener)
    {
        if (thread != nullptr)
            thread->addListener(&wake);
    }

    ~ExitWakeRegistration()
    {
        if (thread != nullptr)
            thread->removeListener(&wake);
    }

    bool exitRequested() const { return thread != nullptr && thread->threadShouldExit(); }

private:
    juce::Thread* const thread;
    juce::Thread::Listener& wake;

    JUCE_DECLARE_NON_COPYABLE(ExitWakeRegistration)
};
} // namespace

MidiCommunicationTask::MidiCommunicationTask(midi::MidiDeviceManager& deviceManager, int initialChannel)
    : midi(deviceManager.getMidi()), clock(deviceManager.getClock()),
      familyCode(deviceManager.getFamilyCode()), channel(initialChannel)
{
    midi.addListener(this);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    midi.removeListener(this);
}

void MidiCommunicationTask::sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message)
{
    queue.push(message);
    wakeUp.signal();
}

AnalyzedInformation MidiCommunicationTask::waitForReply(const std::vector<int>& expectedKinds, int timeoutMs)
{
    const MidiMessageAnalyzer analyzer(familyCode);
    const ExitWakeRegistration exitWake(*this);
    const auto timeout = static_cast<juce::uint32>(juce::jmax(0, timeoutMs));
    const auto start = clock.getMillisecondCounter();

    for (;;)
    {
        while (!queue.isEmpty())
        {
            auto information = analyzer.analyze(queue.pop());
            if (std::find(expectedKinds.begin(), expectedKinds.end(), information.kind) !=
                expectedKinds.end())
                return information;
        }
        // Unsigned difference: correct across the wrap of the 32-bit counter.
        const juce::uint32 elapsed = clock.getMillisecondCounter() - start;
        if (elapsed > timeout || exitWake.exitRequested())
            return {};
        clock.waitForEvent(wakeUp, static_cast<int>(timeout - elapsed + 1));
    }
}

void MidiCommunicationTask::send(const juce::MemoryBlock& message)
{
    // A failed send shows as a missing reply.
    midi.send(CVTRMidiMessage(message));
}

midi::MidiCommunicationError MidiCommunicationTask::noReplyCode() const
{
    return juce::Thread::currentThreadShouldExit() ? midi::MidiCommunicationErrorCode::Canceled
                                                   : midi::MidiCommunicationErrorCode::Timeout;
}

midi::MidiCommunicationError MidiCommunicationTask::exchange(const juce::MemoryBlock& message,
                                                             int successKind,
                                                             midi::MidiCommunicationError nakCode,
                                                             int timeoutMs, AnalyzedInformation& reply)
{
    send(message);
    reply = waitForReply({Broken, successKind, Nak}, timeoutMs);
    if (reply.kind == successKind)
        return midi::MidiCommunicationErrorCode::NoError;
    if (reply.kind == Broken)
        return midi::MidiCommunicationErrorCode::MessageBroken;
    if (reply.kind == Nak)
        return nakCode;
    return noReplyCode();
}
} // namespace p40716_midi
