/*
 * Writes one user octave by index through a TuneOctDataTransmitter built for this call, with this
 * process as its retry observer.
 */
#include "midi/p40716/process/TransmitTuneOctProcess.h"

#include "midi/p40716/process/TuneOctDataTransmitter.h"

namespace p40716_midi
{
TransmitTuneOctProcess::TransmitTuneOctProcess(midi::MidiDeviceManager& manager, int octaveIndex,
                                               const p40716_data::TuneOctData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionWriteTuneOctTitle", nullptr, false), index(octaveIndex),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitTuneOctProcess::executeSteps(int channel)
{
    // Returns the exchange's code unchanged, ReceiveNakOnWrite on a refusal.
    return TuneOctDataTransmitter(deviceManager, channel, this).transmit(index, record);
}
} // namespace p40716_midi
