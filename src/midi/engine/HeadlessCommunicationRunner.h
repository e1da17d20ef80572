#pragma once

#include "midi/engine/MidiCommunicationRunner.h"

namespace midi
{
class MidiCommunicationThread;
class MidiDeviceManager;

// Runs a process the way the communication dialog does, without showing anything: takes
// the exchange lock, opens the ports, runs the process on a communication thread and blocks
// the caller until it has returned. Used by the command-line tool and the tests.
class HeadlessCommunicationRunner : public MidiCommunicationRunner
{
public:
    explicit HeadlessCommunicationRunner(MidiDeviceManager& deviceManager);

    int runModal(const juce::String& title, MidiCommunicationProcess& process,
                 bool keepOpenOnSuccess) override;

    // Any thread: what the dialog's Cancel button does. The process stops before its next
    // step; a wait in progress ends at once.
    void requestCancel();

private:
    MidiDeviceManager& deviceManager;
    juce::CriticalSection threadLock;
    MidiCommunicationThread* runningThread = nullptr;
};
} // namespace midi
