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

LibraryTransfer::LibraryTransfer(midi::MidiCommunicationProcess& owner, midi::MidiDeviceManager& manager,
                                 int deviceChannel, LibraryData& libraryToUse)
    : process(owner), deviceManager(manager), channel(deviceChannel), library(libraryToUse)
{
}

std::vector<int> LibraryTransfer::allProgramNumbers()
{
    std::vector<int> numbers(LibraryData::numPrograms);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

template <typename Step>
midi::MidiCommunicationError LibraryTransfer::forEachItem(int count, Step&& step)
{
    for (int position = 0; position < count && !process.isCancelRequested(); ++position)
    {
        const auto code = step(position);
        if (code != Code::NoError)
            return code;
        process.setProgress(static_cast<float>(position) / static_cast<float>(count));
    }
    return Code::NoError;
}

midi::MidiCommunicationError LibraryTransfer::receivePrograms(const std::vector<int>& numbers)
{
    ProgramDataReceiver receiver(deviceManager, channel);
    return forEachItem(static_cast<int>(numbers.size()),
                       [&](int position)
                       {
                           const int number = numbers[static_cast<size_t>(position)];
                           const auto code = receiver.receive(number);
                           if (code == Code::NoError)
                               library.program(number).assign(receiver.getRecord());
                           return code;
                       });
}

midi::MidiCommunicationError LibraryTransfer::writePrograms(const std::vector<int>& numbers)
{
    ProgramDataTransmitter transmitter(deviceManager, channel);
    return forEachItem(static_cast<int>(numbers.size()),
                       [&](int position)
                       {
                           const int number = numbers[static_cast<size_t>(position)];
                           return transmitter.transmit(number, library.program(number));
                       });
}

midi::MidiCommunicationError LibraryTransfer::receiveScales()
{
    TuneScaleDataReceiver receiver(deviceManager, channel);
    return forEachItem(LibraryData::numScales,
                       [&](int index)
                       {
                           const auto code = receiver.receive(index);
                           if (code == Code::NoError)
                               library.scale(index).assign(receiver.getRecord());
                           return code;
                       });
}

midi::MidiCommunicationError LibraryTransfer::writeScales()
{
    TuneScaleDataTransmitter transmitter(deviceManager, channel);
    return forEachItem(LibraryData::numScales,
                       [&](int index) { return transmitter.transmit(index, library.scale(index)); });
}

midi::MidiCommunicationError LibraryTransfer::receiveOctaves()
{
    TuneOctDataReceiver receiver(deviceManager, channel);
    return forEachItem(LibraryData::numOctaves,
                       [&](int index)
                       {
                           const auto code = receiver.receive(index);
                           if (code == Code::NoError)
                               library.octave(index).assign(receiver.getRecord());
                           return code;
                       });
}

midi::MidiCommunicationError LibraryTransfer::writeOctaves()
{
    TuneOctDataTransmitter transmitter(deviceManager, channel);
    return forEachItem(LibraryData::numOctaves,
                       [&](int index) { return transmitter.transmit(index, library.octave(index)); });
}

midi::MidiCommunicationError LibraryTransfer::endResult() const
{
    return process.isCancelRequested() ? Code::Canceled : Code::NoError;
}
} // namespace p40716_midi
