/*
 * Holds what one user octave write needs until executeSteps runs.
 */
#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Writes one user octave into the device's memory.
class TransmitTuneOctProcess : public DeviceExchangeProcess
{
public:
    TransmitTuneOctProcess(midi::MidiDeviceManager& manager, int octaveIndex,
                           const p40716_data::TuneOctData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const int index;
    // Not copied: the caller's octave must stay alive and unchanged until executeSteps ends.
    const p40716_data::TuneOctData& record;
};
} // namespace p40716_midi
