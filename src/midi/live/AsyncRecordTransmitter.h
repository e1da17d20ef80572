#pragma once

#include "midi/engine/MidiCommunicationProcess.h"

#include <atomic>
#include <functional>
#include <juce_events/juce_events.h>
#include <memory>

namespace midi
{
// Sends live edits of one kind of record to the device on its own thread. Only the latest
// posted record is kept: posts that arrive while a transmission runs overwrite it, and it is
// sent once that transmission has ended. The thread ends when nothing is pending.
template <typename Record>
class AsyncRecordTransmitter : public juce::Thread, public juce::AsyncUpdater
{
public:
    using ProcessFactory = std::function<std::unique_ptr<MidiCommunicationProcess>(const Record&)>;

    AsyncRecordTransmitter(const juce::String& name, ProcessFactory factory)
        : juce::Thread(name), createProcess(std::move(factory))
    {
    }

    ~AsyncRecordTransmitter() override
    {
        stop();
        // Every wait of a transmission ends when its thread is asked to exit, so this is short.
        stopThread(-1);
        cancelPendingUpdate();
    }

    // Message thread: one record copy under the lock, plus a thread start when none runs.
    void post(const Record& record)
    {
        bool mustStart = false;
        {
            const juce::ScopedLock sl(lock);
            pendingRecord = record;
            pending = true;
            mustStart = !active;
            if (mustStart)
                active = true;
        }
        if (mustStart)
        {
            // A thread that has just decided to end may still be winding down.
            waitForThreadToExit(-1);
            startThread();
        }
    }

    // Message thread: drops the pending record and asks a running thread to exit.
    void stop()
    {
        {
            const juce::ScopedLock sl(lock);
            pending = false;
        }
        signalThreadShouldExit();
    }

    bool isTransmitting() const { return transmitting.load(); }

    void run() override
    {
        while (takePendingRecord())
        {
            transmitting.store(true);
            auto process = createProcess(sendingRecord);
            process->setThread(this);
            if (!process->isSucceeded(process->execute()))
                triggerAsyncUpdate();
            process.reset();
            transmitting.store(false);
        }
    }

    // A failed live transmission is silent: there is nothing to report.
    void handleAsyncUpdate() override {}

private:
    // Takes the pending record for sending; when there is none, or the thread is asked to
    // exit, marks the thread as ending under the same lock, so a post made from now on starts
    // a new thread instead of leaving its record behind.
    bool takePendingRecord()
    {
        const juce::ScopedLock sl(lock);
        if (!pending || threadShouldExit())
        {
            active = false;
            return false;
        }
        pending = false;
        sendingRecord = pendingRecord;
        return true;
    }

    ProcessFactory createProcess;
    std::atomic<bool> transmitting{false};
    juce::CriticalSection lock;
    bool pending = false;
    bool active = false;
    Record pendingRecord;
    Record sendingRecord;

    JUCE_DECLARE_NON_COPYABLE(AsyncRecordTransmitter)
};
} // namespace midi
