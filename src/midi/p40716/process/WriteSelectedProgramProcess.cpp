/*
 * Writes only the program numbers given at construction, in their list order, through a
 * LibraryTransfer made for each run.
 */
#include "midi/p40716/process/WriteSelectedProgramProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
// The numbers are taken by value and kept in a const member, so later changes to the caller's
// vector do not alter the write; the library record is held by reference and must outlive the
// process.
WriteSelectedProgramProcess::WriteSelectedProgramProcess(midi::MidiDeviceManager& manager,
                                                         std::vector<int> programNumbers,
                                                         p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionWriteSelectedProgramTitle",
                            "CommunicationProcessWriteSelectedProgram", true),
      numbers(std::move(programNumbers)), library(libraryRecord)
{
}

midi::MidiCommunicationError WriteSelectedProgramProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.writePrograms(numbers);
    // A write error is returned as it is; endResult is asked only after a clean write.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
