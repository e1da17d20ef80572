/*
 * Reads one numbered program through a local ProgramDataReceiver, whose receive fills its own
 * record from the dump's payload.
 */
#include "midi/p40716/process/ReceiveProgramProcess.h"

#include "midi/p40716/process/ProgramDataReceiver.h"

namespace p40716_midi
{
ReceiveProgramProcess::ReceiveProgramProcess(midi::MidiDeviceManager& manager, int programNumber,
                                             p40716_data::ProgramData& recordToFill)
    : DeviceExchangeProcess(manager, "ConnectionReceiveProgramTitle", nullptr, false), number(programNumber),
      record(recordToFill)
{
}

midi::MidiCommunicationError ReceiveProgramProcess::executeSteps(int channel)
{
    ProgramDataReceiver receiver(deviceManager, channel, this);
    const auto code = receiver.receive(number);
    // The caller's record is assigned only on NoError, so a failed or canceled read leaves it
    // untouched.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.assign(receiver.getRecord());
    return code;
}
} // namespace p40716_midi
