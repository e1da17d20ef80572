/*
 * Builds each exchange process on the heap and returns it as a unique_ptr, passing first the one
 * device manager the factory was given and then the caller's arguments unchanged. Receive
 * processes get the record they fill by mutable reference, and transmit processes get theirs by
 * const reference. Program-number lists and memory items arrive by value and are moved on. The
 * factory keeps no other state and checks nothing itself: an index, number or list is handed over
 * as given, so any range check is left to the process.
 */
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"

#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/ReceiveAllProgramProcess.h"
#include "midi/p40716/process/ReceiveAllTuneOctProcess.h"
#include "midi/p40716/process/ReceiveAllTuneScaleProcess.h"
#include "midi/p40716/process/ReceiveCurrentProgramProcess.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveProgramProcess.h"
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"
#include "midi/p40716/process/ReceiveTuneOctProcess.h"
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"
#include "midi/p40716/process/TransmitCurrentProgramProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"
#include "midi/p40716/process/TransmitProgramProcess.h"
#include "midi/p40716/process/TransmitTuneOctProcess.h"
#include "midi/p40716/process/TransmitTuneScaleProcess.h"
#include "midi/p40716/process/WriteAllProgramProcess.h"
#include "midi/p40716/process/WriteAllTuneOctProcess.h"
#include "midi/p40716/process/WriteAllTuneScaleProcess.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/p40716/process/WriteSelectedProgramProcess.h"

namespace p40716_midi
{
// Only a reference is stored, so the device manager must outlive the factory and every call made
// on it.
MidiCommunicationProcessFactory::MidiCommunicationProcessFactory(midi::MidiDeviceManager& manager)
    : deviceManager(manager)
{
}

std::unique_ptr<ReceiveLibraryProcess>
MidiCommunicationProcessFactory::createReceiveLibraryProcess(p40716_data::LibraryData& library) const
{
    // Receiving and writing the whole library differ only in the process type; both get the same
    // mutable library reference.
    return std::make_unique<ReceiveLibraryProcess>(deviceManager, library);
}

std::unique_ptr<WriteLibraryProcess>
MidiCommunicationProcessFactory::createWriteLibraryProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<WriteLibraryProcess>(deviceManager, library);
}

std::unique_ptr<ReceiveSelectedProgramProcess>
MidiCommunicationProcessFactory::createReceiveSelectedProgramProcess(std::vector<int> programNumbers,
                                                                     p40716_data::LibraryData& library) const
{
    // The vector was copied into the parameter at the call, so moving it here leaves the caller's
    // list untouched and avoids a second copy.
    return std::make_unique<ReceiveSelectedProgramProcess>(deviceManager, std::move(programNumbers), library);
}

std::unique_ptr<WriteSelectedProgramProcess>
MidiCommunicationProcessFactory::createWriteSelectedProgramProcess(std::vector<int> programNumbers,
                                                                   p40716_data::LibraryData& library) const
{
    // Same hand-over as the receive variant: the by-value list is moved and the library stays a
    // reference.
    return std::make_unique<WriteSelectedProgramProcess>(deviceManager, std::move(programNumbers), library);
}

std::unique_ptr<ReceiveTuneScaleProcess>
MidiCommunicationProcessFactory::createReceiveTuneScaleProcess(int index,
                                                               p40716_data::TuneScaleData& scale) const
{
    // The index goes through unchecked; each scale and octave process takes one index plus one
    // record.
    return std::make_unique<ReceiveTuneScaleProcess>(deviceManager, index, scale);
}

std::unique_ptr<TransmitTuneScaleProcess>
MidiCommunicationProcessFactory::createTransmitTuneScaleProcess(int index,
                                                                const p40716_data::TuneScaleData& scale) const
{
    // Transmit variants take the record as const, so the process can only read it through this
    // reference.
    return std::make_unique<TransmitTuneScaleProcess>(deviceManager, index, scale);
}

std::unique_ptr<ReceiveTuneOctProcess>
MidiCommunicationProcessFactory::createReceiveTuneOctProcess(int index,
                                                             p40716_data::TuneOctData& octave) const
{
    return std::make_unique<ReceiveTuneOctProcess>(deviceManager, index, octave);
}

std::unique_ptr<TransmitTuneOctProcess>
MidiCommunicationProcessFactory::createTransmitTuneOctProcess(int index,
                                                              const p40716_data::TuneOctData& octave) const
{
    return std::make_unique<TransmitTuneOctProcess>(deviceManager, index, octave);
}

std::unique_ptr<TransmitCurrentProgramProcess>
MidiCommunicationProcessFactory::createTransmitCurrentProgramProcess(
    const p40716_data::ProgramData& program) const
{
    // The current-item processes take no index or number, only the record.
    return std::make_unique<TransmitCurrentProgramProcess>(deviceManager, program);
}

std::unique_ptr<TransmitCurrentTuneScaleProcess>
MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess(
    const p40716_data::TuneScaleData& scale) const
{
    return std::make_unique<TransmitCurrentTuneScaleProcess>(deviceManager, scale);
}

std::unique_ptr<TransmitCurrentTuneOctProcess>
MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess(
    const p40716_data::TuneOctData& octave) const
{
    return std::make_unique<TransmitCurrentTuneOctProcess>(deviceManager, octave);
}

std::unique_ptr<ReceiveAllProgramProcess>
MidiCommunicationProcessFactory::createReceiveAllProgramProcess(p40716_data::LibraryData& library) const
{
    // The All processes get the whole library rather than one record; which part each one reads or
    // fills is decided by the process type.
    return std::make_unique<ReceiveAllProgramProcess>(deviceManager, library);
}

std::unique_ptr<WriteAllProgramProcess>
MidiCommunicationProcessFactory::createWriteAllProgramProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<WriteAllProgramProcess>(deviceManager, library);
}

std::unique_ptr<ReceiveAllTuneScaleProcess>
MidiCommunicationProcessFactory::createReceiveAllTuneScaleProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<ReceiveAllTuneScaleProcess>(deviceManager, library);
}

std::unique_ptr<WriteAllTuneScaleProcess>
MidiCommunicationProcessFactory::createWriteAllTuneScaleProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<WriteAllTuneScaleProcess>(deviceManager, library);
}

std::unique_ptr<ReceiveAllTuneOctProcess>
MidiCommunicationProcessFactory::createReceiveAllTuneOctProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<ReceiveAllTuneOctProcess>(deviceManager, library);
}

std::unique_ptr<WriteAllTuneOctProcess>
MidiCommunicationProcessFactory::createWriteAllTuneOctProcess(p40716_data::LibraryData& library) const
{
    return std::make_unique<WriteAllTuneOctProcess>(deviceManager, library);
}

std::unique_ptr<ReceiveProgramProcess>
MidiCommunicationProcessFactory::createReceiveProgramProcess(int number,
                                                             p40716_data::ProgramData& program) const
{
    // The number is passed on as given, next to the single program record.
    return std::make_unique<ReceiveProgramProcess>(deviceManager, number, program);
}

std::unique_ptr<TransmitProgramProcess>
MidiCommunicationProcessFactory::createTransmitProgramProcess(int number,
                                                              const p40716_data::ProgramData& program) const
{
    return std::make_unique<TransmitProgramProcess>(deviceManager, number, program);
}

std::unique_ptr<ReceiveCurrentProgramProcess>
MidiCommunicationProcessFactory::createReceiveCurrentProgramProcess(p40716_data::ProgramData& program) const
{
    // Like the current-program transmit, with no number, but the record is mutable so the process
    // can fill it.
    return std::make_unique<ReceiveCurrentProgramProcess>(deviceManager, program);
}

std::unique_ptr<GuardedWriteProcess>
MidiCommunicationProcessFactory::createGuardedWriteProcess(p40716_data::DeviceMemoryItems items,
                                                           const p40716_data::LibraryData& source,
                                                           const WriteGuards& guards) const
{
    // The items are moved along; source and guards stay references for the new process.
    return std::make_unique<GuardedWriteProcess>(deviceManager, std::move(items), source, guards);
}
} // namespace p40716_midi
