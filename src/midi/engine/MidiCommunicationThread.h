#pragma once

#include "data/ListenerHolder.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/engine/MidiCommunicationThreadListener.h"

#include <atomic>
#include <juce_events/juce_events.h>

namespace midi
{
class MidiCommunicationProcess;

// Runs one process on its own thread and tells its listeners, on the message thread, when
// the process has returned.
class MidiCommunicationThread : public juce::Thread,
                                public ListenerHolder<MidiCommunicationThreadListener>,
                                public juce::AsyncUpdater
{
public:
    explicit MidiCommunicationThread(MidiCommunicationProcess& processToRun);
    ~MidiCommunicationThread() override;

    using ListenerHolder<MidiCommunicationThreadListener>::addListener;
    using ListenerHolder<MidiCommunicationThreadListener>::removeListener;

    void run() override;
    void handleAsyncUpdate() override;

    MidiCommunicationError getResult() const { return result.load(); }

    // Blocks the caller until `run` has stored its result, without polling; false when the
    // time (real milliseconds, -1 = for ever) ran out first.
    bool waitUntilFinished(int timeoutMilliseconds) const { return finished.wait(timeoutMilliseconds); }

private:
    MidiCommunicationProcess& process;
    std::atomic<MidiCommunicationError> result{MidiCommunicationErrorCode::NoError};
    juce::WaitableEvent finished{true};

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationThread)
};
} // namespace midi
