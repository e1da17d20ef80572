#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

#include <vector>

namespace midi
{
class MidiDeviceManager;
}

namespace p40716_midi
{
// The item loops of the library, selected-program and whole-set processes. Each loop uses
// one task for all its items, stops before the next item once a cancel is requested, stops
// at the first failing item (after its retries, which the process hears of), fills or reads
// the library in place and publishes the progress position / count after each item.
class LibraryTransfer
{
public:
    LibraryTransfer(DeviceExchangeProcess& process, midi::MidiDeviceManager& deviceManager, int channel,
                    p40716_data::LibraryData& library);

    static std::vector<int> allProgramNumbers();
    static std::vector<int> allTuningIndexes();

    midi::MidiCommunicationError receivePrograms(const std::vector<int>& numbers);
    midi::MidiCommunicationError writePrograms(const std::vector<int>& numbers);
    // Without indexes: all six.
    midi::MidiCommunicationError receiveScales(const std::vector<int>& indexes = allTuningIndexes());
    midi::MidiCommunicationError writeScales(const std::vector<int>& indexes = allTuningIndexes());
    midi::MidiCommunicationError receiveOctaves(const std::vector<int>& indexes = allTuningIndexes());
    midi::MidiCommunicationError writeOctaves(const std::vector<int>& indexes = allTuningIndexes());

    // Canceled when a cancel was requested, otherwise NoError: the end of a loop process.
    midi::MidiCommunicationError endResult() const;

private:
    template <typename Step>
    midi::MidiCommunicationError forEachItem(int count, Step&& step);
    template <typename Receiver, typename Place>
    midi::MidiCommunicationError receiveInto(const std::vector<int>& indexes, Place&& place);
    template <typename Transmitter, typename Place>
    midi::MidiCommunicationError transmitFrom(const std::vector<int>& indexes, Place&& place);

    DeviceExchangeProcess& process;
    midi::MidiDeviceManager& deviceManager;
    const int channel;
    p40716_data::LibraryData& library;
};
} // namespace p40716_midi
