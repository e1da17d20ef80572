/*
 * Sends a user octave record to the device's current program through a CurrentTuneOctTransmitter
 * built for this call, returning its code unchanged.
 */
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"

#include "midi/p40716/process/CurrentTuneOctTransmitter.h"

namespace p40716_midi
{
TransmitCurrentTuneOctProcess::TransmitCurrentTuneOctProcess(midi::MidiDeviceManager& manager,
                                                             const p40716_data::TuneOctData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionTransmitCurrentTuneOctTitle",
                            "CommunicationProcessTransmitCurrentTuneOct", false),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitCurrentTuneOctProcess::executeSteps(int channel)
{
    // The record is held by reference and must outlive this call.
    return CurrentTuneOctTransmitter(deviceManager, channel, this).transmit(record);
}
} // namespace p40716_midi
