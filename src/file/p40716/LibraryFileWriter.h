#pragma once

#include "data/p40716/LibraryData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// The library file (".qrvllib"): 100 programs, 6 user scales and 6 user octaves.
class LibraryFileWriter : public file::FileWriter
{
public:
    explicit LibraryFileWriter(const p40716_data::LibraryData& libraryToWrite) : library(libraryToWrite) {}
    int write(const juce::File& target) override;

private:
    const p40716_data::LibraryData& library;
};
} // namespace p40716_file
