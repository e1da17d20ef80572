#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"
#include <vector>

namespace p40716_midi
{
// Writes the listed programs of the library record, in list order, into the device.
class WriteSelectedProgramProcess : public DeviceExchangeProcess
{
public:
    WriteSelectedProgramProcess(midi::MidiDeviceManager& manager, std::vector<int> programNumbers,
                                p40716_data::LibraryData& libraryRecord);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const std::vector<int> numbers;
    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
