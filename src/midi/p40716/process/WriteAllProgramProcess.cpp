/*
 * Runs one exchange that writes every program of the referenced library record to the device,
 * through a LibraryTransfer made afresh for each run.
 */
#include "midi/p40716/process/WriteAllProgramProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
// The record is held by reference, so it must outlive the process.
WriteAllProgramProcess::WriteAllProgramProcess(midi::MidiDeviceManager& manager,
                                               p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionWriteAllProgramTitle", nullptr, false), library(libraryRecord)
{
}

midi::MidiCommunicationError WriteAllProgramProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.writePrograms(LibraryTransfer::allProgramNumbers());
    // A failing write code is returned unchanged; only after a clean write does the transfer's
    // endResult decide the outcome.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
