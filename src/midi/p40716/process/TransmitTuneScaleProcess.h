/*
 * Holds what one user scale write needs until executeSteps runs.
 */
#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Writes one user scale into the device's memory.
class TransmitTuneScaleProcess : public DeviceExchangeProcess
{
public:
    TransmitTuneScaleProcess(midi::MidiDeviceManager& manager, int scaleIndex,
                             const p40716_data::TuneScaleData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const int index;
    // Not copied: the caller's scale must stay alive and unchanged until executeSteps ends.
    const p40716_data::TuneScaleData& record;
};
} // namespace p40716_midi
