#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
// Writes the 100 programs of the library record into the device.
class WriteAllProgramProcess : public DeviceExchangeProcess
{
public:
    WriteAllProgramProcess(midi::MidiDeviceManager& manager, p40716_data::LibraryData& libraryRecord);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
