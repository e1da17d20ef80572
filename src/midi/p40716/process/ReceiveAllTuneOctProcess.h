#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Receives the 6 user octaves into the library record, in place.
class ReceiveAllTuneOctProcess : public DeviceExchangeProcess
{
public:
    ReceiveAllTuneOctProcess(midi::MidiDeviceManager& manager, p40716_data::LibraryData& libraryRecord);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
