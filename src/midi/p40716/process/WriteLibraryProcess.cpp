/*
 * Writes a library record to the device in one exchange: all programs, then scales, then octaves,
 * each step through the same LibraryTransfer.
 */
#include "midi/p40716/process/WriteLibraryProcess.h"

#include "midi/p40716/process/LibraryTransfer.h"

namespace p40716_midi
{
WriteLibraryProcess::WriteLibraryProcess(midi::MidiDeviceManager& manager,
                                         p40716_data::LibraryData& libraryRecord)
    : DeviceExchangeProcess(manager, "ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      library(libraryRecord)
{
}

midi::MidiCommunicationError WriteLibraryProcess::executeSteps(int channel)
{
    LibraryTransfer transfer(*this, deviceManager, channel, library);
    auto code = transfer.writePrograms(LibraryTransfer::allProgramNumbers());
    // Each step runs only while the earlier ones reported NoError, so the first failure skips the
    // rest and is the code returned; a scale failure, for example, leaves the octaves unwritten.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        code = transfer.writeScales();
    if (code == midi::MidiCommunicationErrorCode::NoError)
        code = transfer.writeOctaves();
    // endResult decides the outcome only after all three steps succeeded.
    return code == midi::MidiCommunicationErrorCode::NoError ? transfer.endResult() : code;
}
} // namespace p40716_midi
