/*
 * Runs one process's execute on its own thread, stores the code, wakes waiters through a
 * manual-reset event, then announces the end on the message thread.
 */
#include "midi/engine/MidiCommunicationThread.h"

#include "midi/engine/MidiCommunicationProcess.h"

namespace midi
{
MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun)
    : juce::Thread("MidiCommunicationThread"), process(processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    cancelPendingUpdate();
}

void MidiCommunicationThread::run()
{
    process.setThread(this);
    result.store(process.execute());
    // Signalled after the result is stored, so a woken waiter reads the final code.
    finished.signal();
    triggerAsyncUpdate();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    forEachListener([](MidiCommunicationThreadListener& listener) { listener.communicationFinished(); });
}
} // namespace midi
