/*
 * Runs one exchange that writes the octaves of the referenced library record to the device,
 * through a LibraryTransfer made afresh for each run.
 */
#include "midi/p40716/process/WriteAllTuneOctProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
// The record is held by reference, so it must outlive the process.
WriteAllTuneOctProcess::WriteAllTuneOctProcess(midi::MidiDeviceManager& manager,
                                               p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionWriteAllTuneOctTitle", nullptr, false), library(libraryRecord)
{
}

midi::MidiCommunicationError WriteAllTuneOctProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.writeOctaves();
    // An error from writeOctaves is returned as it is; endResult is asked only when the write
    // reported NoError.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
