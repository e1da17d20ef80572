#pragma once

#include "data/p40716/PresetData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class ZipLibraryFileReader;

// The preset file (".qrvlpreset", installed as ".iqrvlpreset"): the preset information and 100
// programs. The record is changed only when the whole archive checked out.
class PresetFileReader : public file::FileReader
{
public:
    explicit PresetFileReader(p40716_data::PresetData& target) : preset(target) {}
    int read(const juce::File& source) override;

    // The same from the bytes of an archive, for callers that hold them already.
    int readBytes(juce::MemoryBlock archiveBytes);

private:
    int copyFrom(ZipLibraryFileReader& reader);

    p40716_data::PresetData& preset;
};
} // namespace p40716_file
