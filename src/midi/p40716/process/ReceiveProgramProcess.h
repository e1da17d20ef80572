#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Receives one program of the device's memory into the given record, which changes only
// when the step succeeded.
class ReceiveProgramProcess : public DeviceExchangeProcess
{
public:
    ReceiveProgramProcess(midi::MidiDeviceManager& manager, int programNumber,
                          p40716_data::ProgramData& recordToFill);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const int number;
    p40716_data::ProgramData& record;
};
} // namespace p40716_midi
