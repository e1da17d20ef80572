#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Receives one user octave into the given record, which changes only when the step succeeded.
class ReceiveTuneOctProcess : public DeviceExchangeProcess
{
public:
    ReceiveTuneOctProcess(midi::MidiDeviceManager& manager, int octaveIndex,
                          p40716_data::TuneOctData& recordToFill);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const int index;
    p40716_data::TuneOctData& record;
};
} // namespace p40716_midi
