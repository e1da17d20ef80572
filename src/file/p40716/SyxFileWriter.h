#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// Writes a ".syx" file: the messages that the device takes, one after another, on channel 0,
// so that any generic system-exclusive tool can send the file to restore it. A library is
// exactly what "Write all" sends after the inquiry: 100 program dumps, then 6 user scale dumps,
// then 6 user octave dumps; some places of a library are their numbered dumps in that order. A
// single program is one current program dump.
class SyxFileWriter : public file::FileWriter
{
public:
    explicit SyxFileWriter(
        const p40716_data::LibraryData& library,
        const p40716_data::DeviceMemoryItems& items = p40716_data::DeviceMemoryItems::everything());
    explicit SyxFileWriter(const p40716_data::ProgramData& program);

    int write(const juce::File& target) override;

    const juce::MemoryBlock& getBytes() const { return bytes; }

private:
    juce::MemoryBlock bytes;
};
} // namespace p40716_file
