#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Sends a user scale into the device's current program (its edit buffer), for live editing.
class TransmitCurrentTuneScaleProcess : public DeviceExchangeProcess
{
public:
    TransmitCurrentTuneScaleProcess(midi::MidiDeviceManager& manager,
                                    const p40716_data::TuneScaleData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const p40716_data::TuneScaleData& record;
};
} // namespace p40716_midi
