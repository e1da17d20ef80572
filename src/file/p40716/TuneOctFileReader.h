#pragma once

#include "data/p40716/TuneOctData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class ZipLibraryFileReader;

// The single user octave file (".qrvltuno"): one user octave with its texts. The record is changed
// only when the whole archive checked out.
class TuneOctFileReader : public file::FileReader
{
public:
    explicit TuneOctFileReader(p40716_data::TuneOctData& target) : octave(target) {}
    int read(const juce::File& source) override;

    // The same from the bytes of an archive, for callers that hold them already.
    int readBytes(juce::MemoryBlock archiveBytes);

private:
    int copyFrom(ZipLibraryFileReader& reader);

    p40716_data::TuneOctData& octave;
};
} // namespace p40716_file
