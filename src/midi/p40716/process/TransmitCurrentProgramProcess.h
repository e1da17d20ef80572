#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Sends a program into the device's current program (its edit buffer), for live editing.
class TransmitCurrentProgramProcess : public DeviceExchangeProcess
{
public:
    TransmitCurrentProgramProcess(midi::MidiDeviceManager& manager,
                                  const p40716_data::ProgramData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const p40716_data::ProgramData& record;
};
} // namespace p40716_midi
