/*
 * Receives all user scales into the library record through a LibraryTransfer on the given channel.
 */
#include "midi/p40716/process/ReceiveAllTuneScaleProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
ReceiveAllTuneScaleProcess::ReceiveAllTuneScaleProcess(midi::MidiDeviceManager& manager,
                                                       p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionReceiveAllTuneScaleTitle", nullptr, false),
      library(libraryRecord)
{
}

midi::MidiCommunicationError ReceiveAllTuneScaleProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.receiveScales();
    // A failed scale step returns its own code at once; the transfer's endResult is asked only
    // after receiveScales returned NoError.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
