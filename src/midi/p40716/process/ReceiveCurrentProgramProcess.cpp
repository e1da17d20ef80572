/*
 * Reads the device's current program through a CurrentProgramReceiver built for this call and
 * copies what it got into the caller's record.
 */
#include "midi/p40716/process/ReceiveCurrentProgramProcess.h"

#include "midi/p40716/process/CurrentProgramReceiver.h"

namespace p40716_midi
{
ReceiveCurrentProgramProcess::ReceiveCurrentProgramProcess(midi::MidiDeviceManager& manager,
                                                           p40716_data::ProgramData& recordToFill)
    : DeviceExchangeProcess(manager, "ConnectionReceiveCurrentProgramTitle",
                            "CommunicationProcessReceiveCurrentProgram", false),
      record(recordToFill)
{
}

midi::MidiCommunicationError ReceiveCurrentProgramProcess::executeSteps(int channel)
{
    // The receiver is a local, so it exists only while this step runs.
    CurrentProgramReceiver receiver(deviceManager, channel, this);
    const auto code = receiver.receive();
    // Copying only on NoError keeps a failed or canceled read from overwriting the caller's
    // record.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.assign(receiver.getRecord());
    return code;
}
} // namespace p40716_midi
