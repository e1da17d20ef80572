/*
 * Runs every exchange with the device for the rest of the program. A command builds its process
 * through the factory and hands it to runDialogExchange. That call raises the communicating flag
 * and goes through runProcess, which refuses with 1 while a device search is pending and otherwise
 * stops the three live transmitters first. It then copies the process's texts, timing, retries and
 * result into lastOutcome before destroying the process. Live edits reach their transmitter only
 * while no dialog exchange or search is under way.
 */
#include "midi/p40716/process/MidiCommunicationManager.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/HeadlessCommunicationRunner.h"
#include "midi/engine/TextLookup.h"
#include "midi/p40716/live/AsyncCurrentProgramTransmitter.h"
#include "midi/p40716/live/AsyncCurrentTuneOctTransmitter.h"
#include "midi/p40716/live/AsyncCurrentTuneScaleTransmitter.h"
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"
#include "midi/p40716/process/ReceiveTuneOctProcess.h"
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"
#include "midi/p40716/process/TransmitTuneOctProcess.h"
#include "midi/p40716/process/TransmitTuneScaleProcess.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/p40716/process/WriteSelectedProgramProcess.h"

namespace p40716_midi
{
namespace
{
// Asks a running live transmitter to end and waits until it has; its pending record is
// dropped. Its waits end at the request, so this takes milliseconds, not a time-out.
template <typename Transmitter>
void stopAndWait(Transmitter& transmitter)
{
    // An idle transmitter is left alone, so stopping all three costs nothing when none is sending.
    if (!transmitter.isThreadRunning())
        return;
    transmitter.stop();
    // A time-out of -1 makes the wait unbounded; it returns because the transmitter's waits end at
    // the stop request.
    transmitter.waitForThreadToExit(-1);
}
} // namespace

// Dereferences the device manager singleton, so that instance must exist before this manager is
// built.
MidiCommunicationManager::MidiCommunicationManager()
    : MidiCommunicationManager(*midi::MidiDeviceManager::getInstance())
{
}

// Members start in declaration order: the factory before the transmitters built on it, and
// headlessRunner before runner, which starts out pointing at it.
MidiCommunicationManager::MidiCommunicationManager(midi::MidiDeviceManager& manager)
    : deviceManager(manager), factory(manager),
      programTransmitter(std::make_unique<AsyncCurrentProgramTransmitter>(factory)),
      tuneScaleTransmitter(std::make_unique<AsyncCurrentTuneScaleTransmitter>(factory)),
      tuneOctTransmitter(std::make_unique<AsyncCurrentTuneOctTransmitter>(factory)),
      headlessRunner(std::make_unique<midi::HeadlessCommunicationRunner>(manager)),
      runner(headlessRunner.get())
{
}

// Defined here, where the transmitter and runner types are complete, so the unique_ptr members can
// delete them; they go in reverse declaration order, the transmitters before the factory.
MidiCommunicationManager::~MidiCommunicationManager() = default;

void MidiCommunicationManager::setRunner(midi::MidiCommunicationRunner* newRunner)
{
    // Null falls back to the headless runner, so runner is never null; a runner passed in stays
    // the caller's and must outlive its use here.
    runner = newRunner != nullptr ? newRunner : headlessRunner.get();
}

void MidiCommunicationManager::stopLiveTransmitters()
{
    stopAndWait(*programTransmitter);
    stopAndWait(*tuneScaleTransmitter);
    stopAndWait(*tuneOctTransmitter);
}

int MidiCommunicationManager::runProcess(midi::MidiCommunicationProcess& process)
{
    // Refused before the transmitters are stopped or the process is started; the 1 is the same
    // value a failed exchange returns.
    if (deviceManager.isWaitingForSearch())
        return 1;
    // Stopped and waited for first, so no live send is still in flight while the process talks to
    // the device.
    stopLiveTransmitters();
    return runner->runModal(process.getTitle(), process, false);
}

void MidiCommunicationManager::reopenPorts()
{
    // Transmitters are stopped before the ports close, so none of their threads is using a port
    // while it is reopened.
    stopLiveTransmitters();
    deviceManager.reopenPorts();
}

bool MidiCommunicationManager::acceptsLiveEdits() const
{
    // Edits are taken only outside a dialog exchange and while no device search is deciding which
    // ports to open.
    return !communicating && !deviceManager.isWaitingForSearch();
}

int MidiCommunicationManager::runDialogExchange(std::unique_ptr<midi::MidiCommunicationProcess> process)
{
    // Raised before the run, so edits posted while the runner is busy are dropped by
    // acceptsLiveEdits.
    communicating = true;
    const int result = runProcess(*process);
    // Filled from the process in every case, including a refusal, where result is 1 and succeeded
    // is false.
    lastOutcome = {process->getTitle(),
                   result == 0,
                   process->getMessage(),
                   process->getDetail(),
                   process->getElapsedMilliseconds(),
                   process->getRetryCount(),
                   process->getResult()};
    // A process that never ran (no device, no ports) published nothing: say what the dialog said.
    if (!lastOutcome.succeeded && lastOutcome.message.isEmpty())
        lastOutcome.message =
            midi::lookUpText(deviceManager.isDeviceAvailable() ? "ConnectionErrorFailedToOpenPort"
                                                               : "ConnectionErrorNotFoundquarvel");
    // Destroyed only after its fields are copied, and before communicating drops, so live edits
    // resume once the process is gone.
    process.reset();
    communicating = false;
    return result;
}

int MidiCommunicationManager::writeGuarded(p40716_data::DeviceMemoryItems items,
                                           const p40716_data::LibraryData& source, const WriteGuards& guards)
{
    return runDialogExchange(factory.createGuardedWriteProcess(std::move(items), source, guards));
}

int MidiCommunicationManager::receiveLibrary(p40716_data::LibraryData& library)
{
    return runDialogExchange(factory.createReceiveLibraryProcess(library));
}

int MidiCommunicationManager::writeLibrary(p40716_data::LibraryData& library)
{
    return runDialogExchange(factory.createWriteLibraryProcess(library));
}

int MidiCommunicationManager::receiveSelectedPrograms(const std::vector<int>& programNumbers,
                                                      p40716_data::LibraryData& library)
{
    return runDialogExchange(factory.createReceiveSelectedProgramProcess(programNumbers, library));
}

int MidiCommunicationManager::writeSelectedPrograms(const std::vector<int>& programNumbers,
                                                    p40716_data::LibraryData& library)
{
    return runDialogExchange(factory.createWriteSelectedProgramProcess(programNumbers, library));
}

int MidiCommunicationManager::receiveTuneScale(int index, p40716_data::TuneScaleData& scale)
{
    return runDialogExchange(factory.createReceiveTuneScaleProcess(index, scale));
}

int MidiCommunicationManager::transmitTuneScale(int index, const p40716_data::TuneScaleData& scale)
{
    return runDialogExchange(factory.createTransmitTuneScaleProcess(index, scale));
}

int MidiCommunicationManager::receiveTuneOct(int index, p40716_data::TuneOctData& octave)
{
    return runDialogExchange(factory.createReceiveTuneOctProcess(index, octave));
}

int MidiCommunicationManager::transmitTuneOct(int index, const p40716_data::TuneOctData& octave)
{
    return runDialogExchange(factory.createTransmitTuneOctProcess(index, octave));
}

void MidiCommunicationManager::transmitCurrentProgramAsync(const p40716_data::ProgramData& program)
{
    // Otherwise the program is dropped, not queued; nothing is sent for it later.
    if (acceptsLiveEdits())
        programTransmitter->post(program);
}

void MidiCommunicationManager::transmitCurrentTuneScaleAsync(const p40716_data::TuneScaleData& scale)
{
    if (acceptsLiveEdits())
        tuneScaleTransmitter->post(scale);
}

void MidiCommunicationManager::transmitCurrentTuneOctAsync(const p40716_data::TuneOctData& octave)
{
    if (acceptsLiveEdits())
        tuneOctTransmitter->post(octave);
}
} // namespace p40716_midi
