#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Sends a user octave into the device's current program (its edit buffer), for live editing.
class TransmitCurrentTuneOctProcess : public DeviceExchangeProcess
{
public:
    TransmitCurrentTuneOctProcess(midi::MidiDeviceManager& manager,
                                  const p40716_data::TuneOctData& recordToSend);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const p40716_data::TuneOctData& record;
};
} // namespace p40716_midi
