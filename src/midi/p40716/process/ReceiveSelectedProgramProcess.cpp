/*
 * Receives a caller-chosen list of program numbers into the library record through a
 * LibraryTransfer.
 */
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
// The list is taken by value and moved in, so the process owns its copy whatever the caller later
// does with theirs.
ReceiveSelectedProgramProcess::ReceiveSelectedProgramProcess(midi::MidiDeviceManager& manager,
                                                             std::vector<int> programNumbers,
                                                             p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionReceiveSelectedProgramTitle",
                            "CommunicationProcessReceiveSelectedProgram", true),
      numbers(std::move(programNumbers)), library(libraryRecord)
{
}

midi::MidiCommunicationError ReceiveSelectedProgramProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.receivePrograms(numbers);
    // The failing step's code wins; otherwise the transfer's endResult decides the outcome.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
