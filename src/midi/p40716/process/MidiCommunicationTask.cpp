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

MidiCommunicationTask::MidiCommunicationTask(midi::MidiDeviceManager& deviceManager, int initialChannel,
                                             StepRetryObserver* observer)
    : midi(deviceManager.getMidi()), clock(deviceManager.getClock()),
      linkCounters(deviceManager.getLinkCounters()), stepRetries(deviceManager.getStepRetries()),
      retryObserver(observer), familyCode(deviceManager.getFamilyCode()), channel(initialChannel)
{
    midi.addListener(this);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    midi.removeListener(this);
}

void MidiCommunicationTask::sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message)
{
    // The device answers a request only once it has all of it: a message that arrives while the
    // request is still going out is a late or doubled reply to an earlier one. Acknowledgements
    // carry no number, so this is what keeps a doubled one from standing for the next dump.
    if (requestOnItsWay.load())
    {
        ++linkCounters.notAnswers;
        return;
    }
    queue.push(message);
    wakeUp.signal();
}

void MidiCommunicationTask::sysExSent(CVTRMidi&, int)
{
    requestOnItsWay.store(false);
}

AnalyzedInformation MidiCommunicationTask::waitUntilAccepted(const Acceptance& accepts, int timeoutMs)
{
    const MidiMessageAnalyzer analyzer(familyCode);
    const ExitWakeRegistration exitWake(*this);
    const auto timeout = static_cast<juce::uint32>(juce::jmax(0, timeoutMs));
    const auto start = clock.getMillisecondCounter();

    for (;;)
    {
        while (!queue.isEmpty())
        {
            const auto message = queue.pop();
            auto information = analyzer.analyze(message);
            if (accepts(message, information))
                return information;
        }
        // Unsigned difference: correct across the wrap of the 32-bit counter.
        const juce::uint32 elapsed = clock.getMillisecondCounter() - start;
        if (elapsed > timeout || exitWake.exitRequested())
            return {};
        clock.waitForEvent(wakeUp, static_cast<int>(timeout - elapsed + 1));
    }
}

AnalyzedInformation MidiCommunicationTask::waitForReply(const std::vector<int>& expectedKinds, int timeoutMs)
{
    return waitUntilAccepted(
        [&](const CVTRMidiMessage&, const AnalyzedInformation& information) {
            return std::find(expectedKinds.begin(), expectedKinds.end(), information.kind) !=
                   expectedKinds.end();
        },
        timeoutMs);
}

void MidiCommunicationTask::send(const juce::MemoryBlock& message)
{
    // A failed send shows as a missing reply.
    midi.send(CVTRMidiMessage(message));
}

void MidiCommunicationTask::countRetry()
{
    ++linkCounters.retries;
}

midi::MidiCommunicationError MidiCommunicationTask::noReplyCode() const
{
    return juce::Thread::currentThreadShouldExit() ? midi::MidiCommunicationErrorCode::Canceled
                                                   : midi::MidiCommunicationErrorCode::Timeout;
}

AnalyzedInformation MidiCommunicationTask::waitForAnswer(const ExpectedReply& expected, int timeoutMs,
                                                         ReplyVerdict& verdict)
{
    return waitUntilAccepted(
        [&](const CVTRMidiMessage& message, const AnalyzedInformation& information)
        {
            verdict =
                judgeReply(expected, information, message.getData(), static_cast<int>(message.getLength()));
            if (verdict != ReplyVerdict::notAnAnswer)
                return true;
            ++linkCounters.notAnswers;
            return false;
        },
        timeoutMs);
}

void MidiCommunicationTask::dropLeftovers()
{
    // A late or doubled reply of an earlier step answers nothing now.
    while (!queue.isEmpty())
    {
        queue.pop();
        ++linkCounters.notAnswers;
    }
}

midi::MidiCommunicationError MidiCommunicationTask::attempt(const juce::MemoryBlock& message,
                                                            const ExpectedReply& expected,
                                                            midi::MidiCommunicationError nakCode,
                                                            int timeoutMs, AnalyzedInformation& reply)
{
    requestOnItsWay.store(true);
    dropLeftovers();
    send(message);
    // A send that could not wait for its end (no port, a slow wire) leaves the wait open.
    requestOnItsWay.store(false);
    auto verdict = ReplyVerdict::notAnAnswer;
    reply = waitForAnswer(expected, timeoutMs, verdict);
    if (reply.kind == Unknown)
        return noReplyCode();
    switch (verdict)
    {
    case ReplyVerdict::answer:
        return midi::MidiCommunicationErrorCode::NoError;
    case ReplyVerdict::refusal:
        return nakCode;
    case ReplyVerdict::brokenAnswer:
    case ReplyVerdict::notAnAnswer:
        break;
    }
    return midi::MidiCommunicationErrorCode::MessageBroken;
}

midi::MidiCommunicationError MidiCommunicationTask::exchange(const juce::MemoryBlock& message,
                                                             const ExpectedReply& expected,
                                                             midi::MidiCommunicationError nakCode,
                                                             int timeoutMs, const StepItem& item,
                                                             AnalyzedInformation& reply)
{
    namespace Code = midi::MidiCommunicationErrorCode;
    for (int retry = 1;; ++retry)
    {
        const auto code = attempt(message, expected, nakCode, timeoutMs, reply);
        const bool retriable = code == Code::Timeout || code == Code::MessageBroken;
        if (!retriable || retry > stepRetries)
        {
            if (retry > 1 && retryObserver != nullptr)
                retryObserver->retriedStepEnded();
            return code;
        }
        // Receiving twice reads the same place; writing a record twice to the same place
        // leaves what writing it once does.
        countRetry();
        if (retryObserver != nullptr)
        {
            const auto reason = code == Code::MessageBroken   ? RetryReason::brokenAnswer
                                : expected.successKind == Ack ? RetryReason::noAcknowledgement
                                                              : RetryReason::noAnswer;
            retryObserver->stepRetrying(item, reason, retry, stepRetries);
        }
    }
}
} // namespace p40716_midi
