/*
 * Declares the factory through which every device exchange process is created. Each process class
 * is only forward-declared here. A caller must therefore include a process's own header before
 * using or destroying what a create call returns. All create methods are const and share the one
 * stored device manager reference.
 */
#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"

#include <memory>
#include <vector>

namespace midi
{
class MidiDeviceManager;
}

namespace p40716_midi
{
class ReceiveLibraryProcess;
class WriteLibraryProcess;
class ReceiveSelectedProgramProcess;
class WriteSelectedProgramProcess;
class ReceiveTuneScaleProcess;
class TransmitTuneScaleProcess;
class ReceiveTuneOctProcess;
class TransmitTuneOctProcess;
class TransmitCurrentProgramProcess;
class TransmitCurrentTuneScaleProcess;
class TransmitCurrentTuneOctProcess;
class ReceiveAllProgramProcess;
class WriteAllProgramProcess;
class ReceiveAllTuneScaleProcess;
class WriteAllTuneScaleProcess;
class ReceiveAllTuneOctProcess;
class WriteAllTuneOctProcess;
class ReceiveProgramProcess;
class TransmitProgramProcess;
class ReceiveCurrentProgramProcess;
class GuardedWriteProcess;
// Used only through a const reference, so a forward declaration is enough here.
struct WriteGuards;

// Builds every process of the quarvel, each talking through the given device manager. Each
// returns a new process owned by the caller; the records must outlive it.
class MidiCommunicationProcessFactory
{
public:
    // Explicit, so a device manager does not turn into a factory through an implicit conversion.
    explicit MidiCommunicationProcessFactory(midi::MidiDeviceManager& deviceManager);
    // Virtual, so a subclass of the factory is destroyed correctly through a pointer to this base.
    virtual ~MidiCommunicationProcessFactory() = default;

    // Each return type is the concrete process class, not a common base, so callers reach that
    // class's own members directly.
    std::unique_ptr<ReceiveLibraryProcess>
    createReceiveLibraryProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<WriteLibraryProcess> createWriteLibraryProcess(p40716_data::LibraryData& library) const;
    // The program list is taken by value so the implementation can move it into the process.
    std::unique_ptr<ReceiveSelectedProgramProcess>
    createReceiveSelectedProgramProcess(std::vector<int> programNumbers,
                                        p40716_data::LibraryData& library) const;
    std::unique_ptr<WriteSelectedProgramProcess>
    createWriteSelectedProgramProcess(std::vector<int> programNumbers,
                                      p40716_data::LibraryData& library) const;
    std::unique_ptr<ReceiveTuneScaleProcess>
    createReceiveTuneScaleProcess(int index, p40716_data::TuneScaleData& scale) const;
    std::unique_ptr<TransmitTuneScaleProcess>
    createTransmitTuneScaleProcess(int index, const p40716_data::TuneScaleData& scale) const;
    std::unique_ptr<ReceiveTuneOctProcess>
    createReceiveTuneOctProcess(int index, p40716_data::TuneOctData& octave) const;
    std::unique_ptr<TransmitTuneOctProcess>
    createTransmitTuneOctProcess(int index, const p40716_data::TuneOctData& octave) const;
    // Unlike the indexed creators above, these three take just the record.
    std::unique_ptr<TransmitCurrentProgramProcess>
    createTransmitCurrentProgramProcess(const p40716_data::ProgramData& program) const;
    std::unique_ptr<TransmitCurrentTuneScaleProcess>
    createTransmitCurrentTuneScaleProcess(const p40716_data::TuneScaleData& scale) const;
    std::unique_ptr<TransmitCurrentTuneOctProcess>
    createTransmitCurrentTuneOctProcess(const p40716_data::TuneOctData& octave) const;
    // Each All creator takes the whole library by mutable reference, the write variants included.
    std::unique_ptr<ReceiveAllProgramProcess>
    createReceiveAllProgramProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<WriteAllProgramProcess>
    createWriteAllProgramProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<ReceiveAllTuneScaleProcess>
    createReceiveAllTuneScaleProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<WriteAllTuneScaleProcess>
    createWriteAllTuneScaleProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<ReceiveAllTuneOctProcess>
    createReceiveAllTuneOctProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<WriteAllTuneOctProcess>
    createWriteAllTuneOctProcess(p40716_data::LibraryData& library) const;
    std::unique_ptr<ReceiveProgramProcess>
    createReceiveProgramProcess(int number, p40716_data::ProgramData& program) const;
    std::unique_ptr<TransmitProgramProcess>
    createTransmitProgramProcess(int number, const p40716_data::ProgramData& program) const;
    std::unique_ptr<ReceiveCurrentProgramProcess>
    createReceiveCurrentProgramProcess(p40716_data::ProgramData& program) const;
    // The items are taken by value, matching the move in the implementation.
    std::unique_ptr<GuardedWriteProcess> createGuardedWriteProcess(p40716_data::DeviceMemoryItems items,
                                                                   const p40716_data::LibraryData& source,
                                                                   const WriteGuards& guards) const;

private:
    // The only state; it is bound for the factory's whole life and passed to every process built.
    midi::MidiDeviceManager& deviceManager;
};
} // namespace p40716_midi
