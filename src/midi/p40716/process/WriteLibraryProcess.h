#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Writes the whole library (100 programs, 6 user scales, 6 user octaves) into the device.
class WriteLibraryProcess : public DeviceExchangeProcess
{
public:
    WriteLibraryProcess(midi::MidiDeviceManager& manager, p40716_data::LibraryData& libraryRecord);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
