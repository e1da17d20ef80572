/*
 * Writes one numbered program through a ProgramDataTransmitter built for this call, with this
 * process as its retry observer.
 */
#include "midi/p40716/process/TransmitProgramProcess.h"

#include "midi/p40716/process/ProgramDataTransmitter.h"

namespace p40716_midi
{
TransmitProgramProcess::TransmitProgramProcess(midi::MidiDeviceManager& manager, int programNumber,
                                               const p40716_data::ProgramData& recordToSend)
    : DeviceExchangeProcess(manager, "ConnectionWriteProgramTitle", nullptr, false), number(programNumber),
      record(recordToSend)
{
}

midi::MidiCommunicationError TransmitProgramProcess::executeSteps(int channel)
{
    // The exchange's code comes back unchanged, ReceiveNakOnWrite when the device refuses the
    // dump.
    return ProgramDataTransmitter(deviceManager, channel, this).transmit(number, record);
}
} // namespace p40716_midi
