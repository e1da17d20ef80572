#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Receives the device's current program (its edit buffer) into the given record, which
// changes only when the step succeeded.
class ReceiveCurrentProgramProcess : public DeviceExchangeProcess
{
public:
    ReceiveCurrentProgramProcess(midi::MidiDeviceManager& manager, p40716_data::ProgramData& recordToFill);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    p40716_data::ProgramData& record;
};
} // namespace p40716_midi
