/*
 * Writes one user scale by index through a TuneScaleDataTransmitter built for this call, with this
 * process as its retry observer.
 */
#include "midi/p40716/process/TransmitTuneScaleProcess.h"

#include "midi/p40716/process/TuneScaleDataTransmitter.h"

namespace p40716_midi
{
TransmitTuneScaleProcess::TransmitTuneScaleProcess(midi::MidiDeviceManager& manager, int scaleIndex,
                                                   const p40716_data::TuneScaleData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionWriteTuneScaleTitle", nullptr, false), index(scaleIndex),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitTuneScaleProcess::executeSteps(int channel)
{
    // Returns the exchange's code unchanged, ReceiveNakOnWrite on a refusal.
    return TuneScaleDataTransmitter(deviceManager, channel, this).transmit(index, record);
}
} // namespace p40716_midi
