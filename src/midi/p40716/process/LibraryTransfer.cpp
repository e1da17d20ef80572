/*
 * Runs the per-item receive and write loops of one exchange phase on the given channel, against
 * one library the caller owns. Receives assign each received record into the library's place, and
 * writes send from it. Every loop goes through forEachItem, which stops at the first error or when
 * a cancel is requested and moves the owner process's progress after each item. endResult then
 * tells a cancelled run from a finished one.
 */
#include "midi/p40716/process/LibraryTransfer.h"

#include "midi/p40716/process/ProgramDataReceiver.h"
#include "midi/p40716/process/ProgramDataTransmitter.h"
#include "midi/p40716/process/TuneOctDataReceiver.h"
#include "midi/p40716/process/TuneOctDataTransmitter.h"
#include "midi/p40716/process/TuneScaleDataReceiver.h"
#include "midi/p40716/process/TuneScaleDataTransmitter.h"

#include <numeric>

namespace p40716_midi
{
using p40716_data::LibraryData;
namespace Code = midi::MidiCommunicationErrorCode;

LibraryTransfer::LibraryTransfer(DeviceExchangeProcess& owner, midi::MidiDeviceManager& manager,
                                 int deviceChannel, LibraryData& libraryToUse)
    : process(owner), deviceManager(manager), channel(deviceChannel), library(libraryToUse)
{
}

std::vector<int> LibraryTransfer::allProgramNumbers()
{
    // Program numbers 0 to numPrograms - 1, in order.
    std::vector<int> numbers(LibraryData::numPrograms);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

template <typename Step>
midi::MidiCommunicationError LibraryTransfer::forEachItem(int count, Step&& step)
{
    // Cancel is checked before each item, so a cancel leaves the loop with NoError and only
    // endResult reports Canceled.
    for (int position = 0; position < count && !process.isCancelRequested(); ++position)
    {
        const auto code = step(position);
        if (code != Code::NoError)
            return code;
        // Progress is set after each item from its position, so with four items it goes 0, 0.25,
        // 0.5, 0.75 and never reaches 1 here.
        process.setProgress(static_cast<float>(position) / static_cast<float>(count));
    }
    return Code::NoError;
}

std::vector<int> LibraryTransfer::allTuningIndexes()
{
    // allTuningIndexes is used for octaves too, which only holds while both counts are equal.
    static_assert(LibraryData::numScales == LibraryData::numOctaves, "one list serves both");
    std::vector<int> indexes(LibraryData::numScales);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

template <typename Receiver, typename Place>
midi::MidiCommunicationError LibraryTransfer::receiveInto(const std::vector<int>& indexes, Place&& place)
{
    // One receiver serves every item of the loop, built with the channel from the inquiry and the
    // owner process.
    Receiver receiver(deviceManager, channel, &process);
    return forEachItem(static_cast<int>(indexes.size()),
                       [&](int position)
                       {
                           const int index = indexes[static_cast<size_t>(position)];
                           const auto code = receiver.receive(index);
                           // A failed item leaves its place in the library untouched and ends the
                           // loop with its code.
                           if (code == Code::NoError)
                               place(index).assign(receiver.getRecord());
                           return code;
                       });
}

template <typename Transmitter, typename Place>
midi::MidiCommunicationError LibraryTransfer::transmitFrom(const std::vector<int>& indexes, Place&& place)
{
    // One transmitter sends every item, reading each from the library place of its index.
    Transmitter transmitter(deviceManager, channel, &process);
    return forEachItem(static_cast<int>(indexes.size()),
                       [&](int position)
                       {
                           const int index = indexes[static_cast<size_t>(position)];
                           return transmitter.transmit(index, place(index));
                       });
}

midi::MidiCommunicationError LibraryTransfer::receivePrograms(const std::vector<int>& numbers)
{
    return receiveInto<ProgramDataReceiver>(
        numbers, [this](int i) -> auto& { return library.program(i); });
}

midi::MidiCommunicationError LibraryTransfer::writePrograms(const std::vector<int>& numbers)
{
    return transmitFrom<ProgramDataTransmitter>(
        numbers, [this](int i) -> auto& { return library.program(i); });
}

midi::MidiCommunicationError LibraryTransfer::receiveScales(const std::vector<int>& indexes)
{
    return receiveInto<TuneScaleDataReceiver>(
        indexes, [this](int i) -> auto& { return library.scale(i); });
}

midi::MidiCommunicationError LibraryTransfer::writeScales(const std::vector<int>& indexes)
{
    return transmitFrom<TuneScaleDataTransmitter>(
        indexes, [this](int i) -> auto& { return library.scale(i); });
}

midi::MidiCommunicationError LibraryTransfer::receiveOctaves(const std::vector<int>& indexes)
{
    return receiveInto<TuneOctDataReceiver>(
        indexes, [this](int i) -> auto& { return library.octave(i); });
}

midi::MidiCommunicationError LibraryTransfer::writeOctaves(const std::vector<int>& indexes)
{
    return transmitFrom<TuneOctDataTransmitter>(
        indexes, [this](int i) -> auto& { return library.octave(i); });
}

midi::MidiCommunicationError LibraryTransfer::endResult() const
{
    // Canceled if the owner asked at any time, even when the last item finished; otherwise
    // NoError.
    return process.isCancelRequested() ? Code::Canceled : Code::NoError;
}
} // namespace p40716_midi
