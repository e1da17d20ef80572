/*
 * Reads one user scale by index through a local TuneScaleDataReceiver, with this process as its
 * retry observer, which sets its notes from the dump's payload.
 */
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"

#include "midi/p40716/process/TuneScaleDataReceiver.h"

namespace p40716_midi
{
ReceiveTuneScaleProcess::ReceiveTuneScaleProcess(midi::MidiDeviceManager& manager, int scaleIndex,
                                                 p40716_data::TuneScaleData& recordToFill)
    : DeviceExchangeProcess(manager, "ConnectionReceiveTuneScaleTitle", nullptr, false), index(scaleIndex),
      record(recordToFill)
{
}

midi::MidiCommunicationError ReceiveTuneScaleProcess::executeSteps(int channel)
{
    TuneScaleDataReceiver receiver(deviceManager, channel, this);
    const auto code = receiver.receive(index);
    // Assigning only on NoError leaves the caller's record untouched after a failure.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.assign(receiver.getRecord());
    return code;
}
} // namespace p40716_midi
