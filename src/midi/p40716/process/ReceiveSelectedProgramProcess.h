#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"
#include <vector>

namespace p40716_midi
{
// Receives the listed programs, in list order, into the same numbers of the library record.
class ReceiveSelectedProgramProcess : public DeviceExchangeProcess
{
public:
    ReceiveSelectedProgramProcess(midi::MidiDeviceManager& manager, std::vector<int> programNumbers,
                                  p40716_data::LibraryData& libraryRecord);

private:
    midi::MidiCommunicationError executeSteps(int channel) override;

    const std::vector<int> numbers;
    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
