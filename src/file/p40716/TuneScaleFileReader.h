#pragma once

#include "data/p40716/TuneScaleData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class ZipLibraryFileReader;

// The single user scale file (".qrvltuns"): one user scale with its texts. The record is changed
// only when the whole archive checked out.
class TuneScaleFileReader : public file::FileReader
{
public:
    explicit TuneScaleFileReader(p40716_data::TuneScaleData& target) : scale(target) {}
    int read(const juce::File& source) override;

    // The same from the bytes of an archive, for callers that hold them already.
    int readBytes(juce::MemoryBlock archiveBytes);

private:
    int copyFrom(ZipLibraryFileReader& reader);

    p40716_data::TuneScaleData& scale;
};
} // namespace p40716_file
