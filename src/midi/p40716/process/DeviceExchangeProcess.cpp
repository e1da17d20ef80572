#include "midi/p40716/process/DeviceExchangeProcess.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiClock.h"
#include "midi/engine/TextLookup.h"
#include "midi/p40716/process/DeviceInquiry.h"

namespace p40716_midi
{
DeviceExchangeProcess::DeviceExchangeProcess(midi::MidiDeviceManager& manager, const char* title,
                                             const char* status, bool canBeCanceled)
    : deviceManager(manager), titleKey(title), statusKey(status), cancellable(canBeCanceled)
{
}

juce::String DeviceExchangeProcess::getTitle()
{
    return midi::lookUpText(titleKey);
}

midi::MidiCommunicationError DeviceExchangeProcess::execute()
{
    // What the exchange report says it took: from the inquiry to the last step, whatever the
    // user does with the dialog afterwards.
    auto& clock = deviceManager.getClock();
    const auto start = clock.getMillisecondCounter();
    const auto code = executeExchange();
    setElapsedMilliseconds(clock.getMillisecondCounter() - start);
    setResult(code);
    return code;
}

midi::MidiCommunicationError DeviceExchangeProcess::executeExchange()
{
    if (publishesTexts())
    {
        setProgress(0.0f);
        setMessage(midi::lookUpText(statusKey));
        setDetail({});
    }

    // The inquiry stays registered with the port layer until the process returns.
    DeviceInquiry inquiry(deviceManager);
    auto code = inquiry.inquire();
    if (code == midi::MidiCommunicationErrorCode::NoError)
        code = executeSteps(inquiry.getChannel());
    // A step that got no answer after its retries: the device may be gone from the ports we
    // hold and back on new ones.
    if (code == midi::MidiCommunicationErrorCode::Timeout)
        deviceManager.reopenPortsBeforeNextExchange();

    if (code == midi::MidiCommunicationErrorCode::NoError || !publishesTexts())
        return code;
    if (code == midi::MidiCommunicationErrorCode::Canceled)
        return publishCancel();
    publishFailure(code);
    if (failureNote.isNotEmpty())
        setDetail((getDetail() + " " + failureNote).trim());
    return code;
}

namespace
{
// "Program 38: no answer, asking again (2 of 3)"
juce::String retryText(const StepItem& item, RetryReason reason, int retry, int retries)
{
    const char* key = reason == RetryReason::brokenAnswer        ? "CommunicationRetryBrokenAnswer"
                      : reason == RetryReason::noAcknowledgement ? "CommunicationRetryNoAcknowledgement"
                                                                 : "CommunicationRetryNoAnswer";
    return midi::lookUpText(key)
        .replace("%1", stepItemText(item))
        .replace("%2", juce::String(retry))
        .replace("%3", juce::String(retries));
}
} // namespace

void DeviceExchangeProcess::stepRetrying(const StepItem& item, RetryReason reason, int retry, int retries)
{
    countRetry();
    if (!showingRetry)
        messageBeforeRetry = getMessage();
    showingRetry = true;
    setMessage(retryText(item, reason, retry, retries));
}

void DeviceExchangeProcess::retriedStepEnded()
{
    if (showingRetry)
        setMessage(messageBeforeRetry);
    showingRetry = false;
}
} // namespace p40716_midi
