/*
 * Receives a whole library in three phases on one LibraryTransfer: every program, then the user
 * scales, then the user octaves.
 */
#include "midi/p40716/process/ReceiveLibraryProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
ReceiveLibraryProcess::ReceiveLibraryProcess(midi::MidiDeviceManager& manager,
                                             p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionReceiveLibraryTitle", "CommunicationProcessReceiveLibrary",
                            true),
      library(libraryRecord)
{
}

midi::MidiCommunicationError ReceiveLibraryProcess::executeSteps(int channel)
{
    // One transfer serves all three phases, so endResult at the end reflects the whole run.
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    auto code = transfer.receivePrograms(LibraryTransfer::allProgramNumbers());
    // The first phase that fails ends the process with its code; later phases are not attempted.
    if (code != midi::MidiCommunicationErrorCode::NoError)
        return code;
    // Progress is set to full after each phase that succeeded, before the next one starts.
    setProgress(1.0f);
    code = transfer.receiveScales();
    if (code != midi::MidiCommunicationErrorCode::NoError)
        return code;
    setProgress(1.0f);
    code = transfer.receiveOctaves();
    if (code != midi::MidiCommunicationErrorCode::NoError)
        return code;
    setProgress(1.0f);
    // Reached only when all three phases returned NoError.
    return transfer.endResult();
}
} // namespace p40716_midi
