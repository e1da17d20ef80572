#pragma once

#include "data/Singleton.h"
#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"
#include "midi/engine/MidiCommunicationRunner.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"

#include <juce_events/juce_events.h>
#include <memory>
#include <vector>

namespace midi
{
class MidiCommunicationProcess;
class MidiDeviceManager;
} // namespace midi

namespace p40716_midi
{
struct WriteGuards;
class AsyncCurrentProgramTransmitter;
class AsyncCurrentTuneScaleTransmitter;
class AsyncCurrentTuneOctTransmitter;

// The one door through which the program starts exchanges with the quarvel: the dialog
// exchanges of the commands (each returns 0 on success, 1 otherwise) and the live
// transmission of edits, which is dropped while a dialog exchange runs. While a device search
// decides which ports to open, exchanges are refused and edits dropped. Message thread only.
class MidiCommunicationManager : public Singleton<MidiCommunicationManager>, public juce::DeletedAtShutdown
{
public:
    // The singleton: on the application's device manager.
    MidiCommunicationManager();
    // An instance on a given device manager, for the command-line tool and tests.
    explicit MidiCommunicationManager(midi::MidiDeviceManager& deviceManager);
    ~MidiCommunicationManager() override;

    // What runs dialog exchanges: the communication dialog once the user interface exists;
    // until then (and in the command-line tool) a headless runner. Not owned; null restores
    // the headless runner.
    void setRunner(midi::MidiCommunicationRunner* runner);

    int receiveLibrary(p40716_data::LibraryData& library);
    int writeLibrary(p40716_data::LibraryData& library);
    int receiveSelectedPrograms(const std::vector<int>& programNumbers, p40716_data::LibraryData& library);
    int writeSelectedPrograms(const std::vector<int>& programNumbers, p40716_data::LibraryData& library);
    int receiveTuneScale(int index, p40716_data::TuneScaleData& scale);
    int transmitTuneScale(int index, const p40716_data::TuneScaleData& scale);
    int receiveTuneOct(int index, p40716_data::TuneOctData& octave);
    int transmitTuneOct(int index, const p40716_data::TuneOctData& octave);

    // A write of the items of the source with a backup before and a read-back after, as the
    // guards ask, in one dialog exchange.
    int writeGuarded(p40716_data::DeviceMemoryItems items, const p40716_data::LibraryData& source,
                     const WriteGuards& guards);

    // How the last dialog exchange ended: its title, whether it succeeded, the texts it showed
    // last (what went wrong after a failure) and how long the exchange itself took (by the
    // device manager's clock; 0 when it never ran) and how many of its steps went again.
    struct ExchangeOutcome
    {
        juce::String title;
        bool succeeded = false;
        juce::String message;
        juce::String detail;
        juce::uint32 milliseconds = 0;
        int retries = 0;
        // The exchange's result (midi::MidiCommunicationErrorCode).
        int code = 0;
    };
    const ExchangeOutcome& getLastOutcome() const { return lastOutcome; }

    void transmitCurrentProgramAsync(const p40716_data::ProgramData& program);
    void transmitCurrentTuneScaleAsync(const p40716_data::TuneScaleData& scale);
    void transmitCurrentTuneOctAsync(const p40716_data::TuneOctData& octave);

    bool isCommunicating() const { return communicating; }

    // Stops the live transmitters, then runs the process under the current runner; 1 without
    // running it while a device search runs.
    int runProcess(midi::MidiCommunicationProcess& process);

    // Runs the process as a dialog exchange: live edits are dropped while it runs and its
    // outcome is kept as the last one.
    int runDialogExchange(std::unique_ptr<midi::MidiCommunicationProcess> process);

    // New port settings take effect at once: the live transmitters are stopped and waited for,
    // then the device manager reopens the ports, keeping every listener of the port layer.
    void reopenPorts();

    AsyncCurrentProgramTransmitter& getProgramTransmitter() { return *programTransmitter; }
    AsyncCurrentTuneScaleTransmitter& getTuneScaleTransmitter() { return *tuneScaleTransmitter; }
    AsyncCurrentTuneOctTransmitter& getTuneOctTransmitter() { return *tuneOctTransmitter; }
    const MidiCommunicationProcessFactory& getFactory() const { return factory; }

private:
    void stopLiveTransmitters();
    bool acceptsLiveEdits() const;

    midi::MidiDeviceManager& deviceManager;
    MidiCommunicationProcessFactory factory;
    std::unique_ptr<AsyncCurrentProgramTransmitter> programTransmitter;
    std::unique_ptr<AsyncCurrentTuneScaleTransmitter> tuneScaleTransmitter;
    std::unique_ptr<AsyncCurrentTuneOctTransmitter> tuneOctTransmitter;
    bool communicating = false;
    ExchangeOutcome lastOutcome;
    std::unique_ptr<midi::MidiCommunicationRunner> headlessRunner;
    midi::MidiCommunicationRunner* runner;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationManager)
};
} // namespace p40716_midi
