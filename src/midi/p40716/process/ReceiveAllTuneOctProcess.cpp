/*
 * Receives all user octaves into the library record through a LibraryTransfer on the given
 * channel.
 */
#include "midi/p40716/process/ReceiveAllTuneOctProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
ReceiveAllTuneOctProcess::ReceiveAllTuneOctProcess(midi::MidiDeviceManager& manager,
                                                   p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionReceiveAllTuneOctTitle", nullptr, false),
      library(libraryRecord)
{
}

midi::MidiCommunicationError ReceiveAllTuneOctProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    const auto code = transfer.receiveOctaves();
    // A failed octave step returns its own code at once; endResult is asked only after
    // receiveOctaves returned NoError.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
