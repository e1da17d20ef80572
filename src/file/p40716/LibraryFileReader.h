#pragma once

#include "data/p40716/LibraryData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class ZipLibraryFileReader;

// The library file (".qrvllib"): 100 programs, 6 user scales and 6 user octaves. The record is
// changed only when the whole archive checked out.
class LibraryFileReader : public file::FileReader
{
public:
    explicit LibraryFileReader(p40716_data::LibraryData& target) : library(target) {}
    int read(const juce::File& source) override;

    // The same from the bytes of an archive, for callers that hold them already.
    int readBytes(juce::MemoryBlock archiveBytes);

private:
    int copyFrom(ZipLibraryFileReader& reader);

    p40716_data::LibraryData& library;
};
} // namespace p40716_file
