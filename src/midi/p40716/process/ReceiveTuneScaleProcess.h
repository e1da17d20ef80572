#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Receives one user scale into the given record, which changes only when the step succeeded.
class ReceiveTuneScaleProcess : public DeviceExchangeProcess
{
public:
    ReceiveTuneScaleProcess(midi::MidiDeviceManager& manager, int scaleIndex,
                            p40716_data::TuneScaleData& recordToFill);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const int index;
    p40716_data::TuneScaleData& record;
};
} // namespace p40716_midi
