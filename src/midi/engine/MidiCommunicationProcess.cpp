/*
 * Holds what a running exchange publishes: the worker thread stores progress atomically and texts
 * under textLock, and each change schedules an async update that notifies observers on the message
 * thread.
 */
#include "midi/engine/MidiCommunicationProcess.h"

namespace midi
{
MidiCommunicationProcess::~MidiCommunicationProcess()
{
    // No observer may hear from a process that no longer exists.
    cancelPendingUpdate();
}

void MidiCommunicationProcess::handleAsyncUpdate()
{
    forEachListener([](MidiCommunicationProcessObserver& observer) { observer.processUpdated(); });
}

void MidiCommunicationProcess::setProgress(float newProgress)
{
    progress.store(newProgress);
    // Several updates before the message thread runs merge into one callback, so observers read
    // the latest values rather than each step.
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setMessage(const juce::String& newMessage)
{
    {
        const juce::ScopedLock lock(textLock);
        message = newMessage;
    }
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setDetail(const juce::String& newDetail)
{
    {
        const juce::ScopedLock lock(textLock);
        detail = newDetail;
    }
    triggerAsyncUpdate();
}

juce::String MidiCommunicationProcess::getMessage() const
{
    const juce::ScopedLock lock(textLock);
    return message;
}

juce::String MidiCommunicationProcess::getDetail() const
{
    const juce::ScopedLock lock(textLock);
    return detail;
}

bool MidiCommunicationProcess::isCancelRequested() const
{
    auto* runningThread = thread.load();
    // Cancel is read from the running thread's exit flag; before setThread is called, no cancel
    // can be seen.
    return runningThread != nullptr && runningThread->threadShouldExit();
}

MidiCommunicationError MidiCommunicationProcess::publishFailure(MidiCommunicationError code)
{
    setMessage(getErrorTitleText(code));
    setDetail(getErrorDetailText(code));
    return code;
}

MidiCommunicationError MidiCommunicationProcess::publishCancel()
{
    setMessage(getErrorTitleText(MidiCommunicationErrorCode::Canceled));
    return MidiCommunicationErrorCode::Canceled;
}
} // namespace midi
