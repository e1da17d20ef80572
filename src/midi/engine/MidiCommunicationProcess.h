#pragma once

#include "data/ListenerHolder.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/engine/MidiCommunicationProcessObserver.h"

#include <atomic>
#include <juce_events/juce_events.h>

namespace midi
{
// One exchange with the device: `execute` runs on a worker thread, performs its steps and
// publishes a progress value and two texts; observers hear of them on the message thread.
class MidiCommunicationProcess : public ListenerHolder<MidiCommunicationProcessObserver>,
                                 public juce::AsyncUpdater
{
public:
    MidiCommunicationProcess() = default;
    ~MidiCommunicationProcess() override;

    virtual MidiCommunicationError execute() = 0;
    virtual bool isSucceeded(int code) = 0;
    virtual juce::String getTitle() = 0;
    virtual bool canCancel() = 0;
    void handleAsyncUpdate() override;

    void setProgress(float newProgress);
    float getProgress() const { return progress.load(); }

    void setMessage(const juce::String& newMessage);
    void setDetail(const juce::String& newDetail);
    juce::String getMessage() const;
    juce::String getDetail() const;

    // The thread that runs `execute`: a communication thread or a live transmitter.
    void setThread(juce::Thread* runningThread) { thread.store(runningThread); }
    juce::Thread* getThread() const { return thread.load(); }

    bool isCancelRequested() const;

    // How long `execute` ran, once it has returned: 0 for a process that never ran or does not
    // measure itself.
    juce::uint32 getElapsedMilliseconds() const { return elapsedMilliseconds.load(); }
    // The code `execute` returned, once it has returned: NoError for a process that never ran or
    // does not keep it. The runners tell only success from failure.
    MidiCommunicationError getResult() const { return result.load(); }

    // How many steps were asked or sent again, so far.
    int getRetryCount() const { return retryCount.load(); }

protected:
    // Publishes the title and detail texts of a failure and hands the code back.
    MidiCommunicationError publishFailure(MidiCommunicationError code);

    // Publishes the title text of Canceled (the detail stays) and returns Canceled.
    MidiCommunicationError publishCancel();

    void setElapsedMilliseconds(juce::uint32 milliseconds) { elapsedMilliseconds.store(milliseconds); }
    void countRetry() { ++retryCount; }
    void setResult(MidiCommunicationError code) { result.store(code); }

private:
    std::atomic<float> progress{0.0f};
    juce::CriticalSection textLock;
    juce::String message;
    juce::String detail;
    std::atomic<juce::Thread*> thread{nullptr};
    std::atomic<juce::uint32> elapsedMilliseconds{0};
    std::atomic<int> retryCount{0};
    std::atomic<MidiCommunicationError> result{0};

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationProcess)
};
} // namespace midi
