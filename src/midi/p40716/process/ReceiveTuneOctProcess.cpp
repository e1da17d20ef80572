/*
 * Reads one user octave by index through a local TuneOctDataReceiver, whose receive sets its
 * record's notes from the dump's payload.
 */
#include "midi/p40716/process/ReceiveTuneOctProcess.h"

#include "midi/p40716/process/TuneOctDataReceiver.h"

namespace p40716_midi
{
ReceiveTuneOctProcess::ReceiveTuneOctProcess(midi::MidiDeviceManager& manager, int octaveIndex,
                                             p40716_data::TuneOctData& recordToFill)
    : DeviceExchangeProcess(manager, "ConnectionReceiveTuneOctTitle", nullptr, false), index(octaveIndex),
      record(recordToFill)
{
}

midi::MidiCommunicationError ReceiveTuneOctProcess::executeSteps(int channel)
{
    TuneOctDataReceiver receiver(deviceManager, channel, this);
    const auto code = receiver.receive(index);
    // Assigning only on NoError leaves the caller's record untouched after a failed or canceled
    // read.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.assign(receiver.getRecord());
    return code;
}
} // namespace p40716_midi
