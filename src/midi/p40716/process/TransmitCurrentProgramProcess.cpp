/*
 * Sends a program record to the device's current program through a CurrentProgramTransmitter built
 * for this call and returns its code unchanged.
 */
#include "midi/p40716/process/TransmitCurrentProgramProcess.h"

#include "midi/p40716/process/CurrentProgramTransmitter.h"

namespace p40716_midi
{
TransmitCurrentProgramProcess::TransmitCurrentProgramProcess(midi::MidiDeviceManager& manager,
                                                             const p40716_data::ProgramData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionTransmitCurrentProgramTitle",
                            "CommunicationProcessTransmitCurrentProgram", false),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitCurrentProgramProcess::executeSteps(int channel)
{
    // The record is held by reference, so it must outlive this call.
    return CurrentProgramTransmitter(deviceManager, channel, this).transmit(record);
}
} // namespace p40716_midi
