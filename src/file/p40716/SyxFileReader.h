#pragma once

#include "file/FileReader.h"
#include "file/p40716/SyxFileContents.h"

namespace p40716_file
{
// Reads a ".syx" file: system-exclusive messages one after another, as generic MIDI tools
// save them. Every dump of the quarvel's family is taken, in any order and on any channel;
// other messages and bytes between messages are skipped. The target changes only when the
// whole file checked out. Results:
//  1 the file cannot be opened;
// 11 the file is larger than maximumFileSize, or a message is cut off (no 0xF7 before the
//    next status byte or the end of the file);
// 12 a program dump names a program beyond 99;
// 22, 23, 24 a program, user scale or user octave dump is shorter than its kind, or a scale
//    or octave dump names an index beyond 5;
// 13 the file holds no dump of the quarvel at all.
class SyxFileReader : public file::FileReader
{
public:
    // Far beyond any file of whole libraries (a library is about 54 KB); a bound, so that
    // an arbitrary file is never loaded whole.
    static constexpr juce::int64 maximumFileSize = 8 * 1024 * 1024;

    explicit SyxFileReader(SyxFileContents& target) : contents(target) {}

    int read(const juce::File& source) override;
    int readBytes(const juce::MemoryBlock& bytes);

private:
    // One complete message from 0xF0 to 0xF7.
    static int takeMessage(const juce::uint8* message, int length, SyxFileContents& found);

    SyxFileContents& contents;
};
} // namespace p40716_file
