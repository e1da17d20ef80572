/*
 * Sends a user scale record to the device's current program through a CurrentTuneScaleTransmitter
 * built for this call.
 */
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"

#include "midi/p40716/process/CurrentTuneScaleTransmitter.h"

namespace p40716_midi
{
TransmitCurrentTuneScaleProcess::TransmitCurrentTuneScaleProcess(
    midi::MidiDeviceManager& manager, const p40716_data::TuneScaleData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionTransmitCurrentTuneScaleTitle",
                            "CommunicationProcessTransmitCurrentTuneScale", false),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitCurrentTuneScaleProcess::executeSteps(int channel)
{
    // The transmitter's code is returned as is; the record is held by reference.
    return CurrentTuneScaleTransmitter(deviceManager, channel, this).transmit(record);
}
} // namespace p40716_midi
