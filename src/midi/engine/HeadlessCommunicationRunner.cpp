/*
 * Runs a process synchronously on a communication thread under the device manager's exchange lock,
 * and lets another thread cancel it through a pointer shared under threadLock.
 */
#include "midi/engine/HeadlessCommunicationRunner.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThread.h"

namespace midi
{
HeadlessCommunicationRunner::HeadlessCommunicationRunner(MidiDeviceManager& manager) : deviceManager(manager)
{
}

int HeadlessCommunicationRunner::runModal(const juce::String&, MidiCommunicationProcess& process, bool)
{
    // Held until return, so other holders of the exchange lock wait for the whole run.
    const juce::ScopedLock exchange(deviceManager.getExchangeLock());
    if (!deviceManager.openPorts())
        return 1;

    MidiCommunicationThread thread(process);
    {
        const juce::ScopedLock sl(threadLock);
        // Published only while the thread object lives; requestCancel reads it under the same
        // lock, so it never signals a destroyed thread.
        runningThread = &thread;
    }
    thread.startThread();
    thread.waitUntilFinished(-1);
    {
        const juce::ScopedLock sl(threadLock);
        runningThread = nullptr;
    }
    // `run` has returned; this only waits for the thread itself to wind down.
    thread.stopThread(-1);
    return process.isSucceeded(thread.getResult()) ? 0 : 1;
}

void HeadlessCommunicationRunner::requestCancel()
{
    const juce::ScopedLock sl(threadLock);
    if (runningThread != nullptr)
        runningThread->signalThreadShouldExit();
}
} // namespace midi
