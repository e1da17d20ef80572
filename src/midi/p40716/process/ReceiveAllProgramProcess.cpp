/*
 * Receives every program number that allProgramNumbers lists, in that order, into the library
 * record through a LibraryTransfer on the given channel.
 */
#include "midi/p40716/process/ReceiveAllProgramProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
ReceiveAllProgramProcess::ReceiveAllProgramProcess(midi::MidiDeviceManager& manager,
                                                   p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionReceiveAllProgramTitle", nullptr, false),
      library(libraryRecord)
{
}

midi::MidiCommunicationError ReceiveAllProgramProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.receivePrograms(LibraryTransfer::allProgramNumbers());
    // The failing step's code wins; endResult is consulted only after every program arrived with
    // NoError.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
