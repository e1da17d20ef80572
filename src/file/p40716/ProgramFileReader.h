#pragma once

#include "data/p40716/ProgramData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class ZipLibraryFileReader;

// The single program file (".qrvlprog"): one program with its texts. The record is changed only
// when the whole archive checked out.
class ProgramFileReader : public file::FileReader
{
public:
    explicit ProgramFileReader(p40716_data::ProgramData& target) : program(target) {}
    int read(const juce::File& source) override;

    // The same from the bytes of an archive, for callers that hold them already.
    int readBytes(juce::MemoryBlock archiveBytes);

private:
    int copyFrom(ZipLibraryFileReader& reader);

    p40716_data::ProgramData& program;
};
} // namespace p40716_file
