/*
 * Holds what one program write needs until executeSteps runs.
 */
#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Writes one program into the device's memory.
class TransmitProgramProcess : public DeviceExchangeProcess
{
public:
    TransmitProgramProcess(midi::MidiDeviceManager& manager, int programNumber,
                           const p40716_data::ProgramData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    // Kept by value.
    const int number;
    // Not copied: the caller's record must stay alive and unchanged until executeSteps ends.
    const p40716_data::ProgramData& record;
};
} // namespace p40716_midi
