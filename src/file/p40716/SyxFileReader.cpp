/*
 * Splits a byte buffer into system-exclusive messages and hands each one to the protocol's
 * analyser, which gives it a kind, a number and a payload. takeMessage stores each dump in a local
 * SyxFileContents and marks its item present. readBytes copies that into the target only after the
 * last message was taken and at least one dump was found. read only loads the file, bounded by
 * maximumFileSize, and passes the bytes on.
 */
#include "file/p40716/SyxFileReader.h"

#include "file/FileErrorCodes.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExFormat.h"

// A ".syx" file is the protocol's own messages, so the protocol's analyser reads it: what
// the file accepts is exactly what an exchange with the device accepts.
namespace p40716_file
{
namespace
{
constexpr juce::uint8 kStart = 0xF0;
constexpr juce::uint8 kEnd = 0xF7;

// Gives the function byte with its top bit cleared, or -1 when the message is too short to reach
// it, which falls through to the default error below.
int functionOf(const juce::uint8* message, int length)
{
    return length > p40716_midi::sysex::kFunctionOffset ? message[p40716_midi::sysex::kFunctionOffset] & 0x7F
                                                        : -1;
}

// Maps a message the analyser called broken to the error of the dump kind its function byte names;
// any other function gives the generic read error.
int brokenDumpError(const juce::uint8* message, int length)
{
    switch (functionOf(message, length))
    {
    case p40716_midi::sysex::CurrentProgramDump:
    case p40716_midi::sysex::ProgramDump:
        return file::ReadErrorFailedToReadProgramBinary;
    case p40716_midi::sysex::TuneScaleDump:
        return file::ReadErrorFailedToReadTuneScaleBinary;
    case p40716_midi::sysex::TuneOctDump:
        return file::ReadErrorFailedToReadTuneOctBinary;
    default:
        return file::ReadErrorReadData;
    }
}
} // namespace

int SyxFileReader::read(const juce::File& source)
{
    if (!source.existsAsFile())
        return file::ReadErrorOpenFile;
    // The size is checked before loading, so a large file is never read into memory.
    if (source.getSize() > maximumFileSize)
        return file::ReadErrorReadData;
    juce::MemoryBlock bytes;
    if (!source.loadFileAsData(bytes))
        return file::ReadErrorOpenFile;
    return readBytes(bytes);
}

int SyxFileReader::readBytes(const juce::MemoryBlock& bytes)
{
    // Checked again because readBytes can be called directly; the bound also keeps the size within
    // int for the indexing below.
    if (static_cast<juce::int64>(bytes.getSize()) > maximumFileSize)
        return file::ReadErrorReadData;

    const auto* data = static_cast<const juce::uint8*>(bytes.getData());
    const int size = static_cast<int>(bytes.getSize());
    SyxFileContents found;
    int position = 0;
    // Bytes outside messages are skipped one at a time until a 0xF0 starts the next message.
    while (position < size)
    {
        if (data[position] != kStart)
        {
            ++position;
            continue;
        }
        int end = position + 1;
        // Data bytes are below 0x80, so the scan stops at the first status byte. For F0 43 10 F7
        // at position 0, end stops at 3 and the message is 4 bytes long.
        while (end < size && data[end] < 0x80)
            ++end;
        // A message must end at 0xF7. Any other status byte, such as a new 0xF0, or reaching the
        // end of the buffer fails the whole file.
        if (end == size || data[end] != kEnd)
            return file::ReadErrorReadData;

        const int code = takeMessage(data + position, end - position + 1, found);
        if (code != file::ReadErrorNoError)
            return code;
        position = end + 1;
    }

    // A file with no quarvel dump at all, even one that held other messages, counts as meant for
    // another device.
    if (!found.hasNumberedDumps() && !found.currentProgram.has_value())
        return file::ReadErrorDifferentTargetDevice;
    contents = found;
    return file::ReadErrorNoError;
}

int SyxFileReader::takeMessage(const juce::uint8* message, int length, SyxFileContents& found)
{
    using namespace p40716_midi;
    auto information = MidiMessageAnalyzer(sysex::kFamilyCode).analyze(message, length);
    const int number = information.number;
    switch (information.kind)
    {
    case Broken:
        return brokenDumpError(message, length);
    case CurrentProgramDump:
        // emplace replaces any earlier current program dump, so the last one in the file wins.
        found.currentProgram.emplace();
        found.currentProgram->setImage(information.payload);
        return file::ReadErrorNoError;
    case ProgramDump:
        // The range checks use the protocol's counts; a repeated number overwrites the earlier
        // dump of that item and marks it present again.
        if (number >= sysex::kNumPrograms)
            return file::ReadErrorInvalidProgramNumber;
        found.library.program(number).setImage(information.payload);
        found.programPresent[static_cast<size_t>(number)] = true;
        return file::ReadErrorNoError;
    case TuneScaleDump:
        if (number >= sysex::kNumTuneScales)
            return file::ReadErrorFailedToReadTuneScaleBinary;
        found.library.scale(number).setNotes(information.payload);
        found.scalePresent[static_cast<size_t>(number)] = true;
        return file::ReadErrorNoError;
    case TuneOctDump:
        if (number >= sysex::kNumTuneOcts)
            return file::ReadErrorFailedToReadTuneOctBinary;
        found.library.octave(number).setNotes(information.payload);
        found.octavePresent[static_cast<size_t>(number)] = true;
        return file::ReadErrorNoError;
    // Kinds without a case here are accepted and dropped.
    default:
        return file::ReadErrorNoError;
    }
}
} // namespace p40716_file
