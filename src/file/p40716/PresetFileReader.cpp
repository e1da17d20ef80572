/*
 * Reads a preset archive, from a file or from bytes, into the PresetData given. Both paths go
 * through copyFrom, which returns archive errors unchanged. It then resets the preset, requires at
 * least one preset information entry, and copies that information and the programs.
 */
#include "file/p40716/PresetFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/ZipLibraryFileReader.h"

namespace p40716_file
{
int PresetFileReader::read(const juce::File& source)
{
    ZipLibraryFileReader reader(source);
    return copyFrom(reader);
}

int PresetFileReader::readBytes(juce::MemoryBlock archiveBytes)
{
    ZipLibraryFileReader reader(std::move(archiveBytes));
    return copyFrom(reader);
}

int PresetFileReader::copyFrom(ZipLibraryFileReader& reader)
{
    if (const auto code = reader.read(); code != file::ReadErrorNoError)
        return code;

    // A file without preset information leaves the preset reset, as a failed import shows.
    preset = p40716_data::PresetData();
    // Only entry 0 is used; any further preset information entries are ignored.
    if (reader.getNumPresetInformation() == 0)
        return file::ReadErrorPresetInformationMissing;
    preset.getInformation() = reader.getPresetInformation(0);
    // Programs beyond the preset's capacity are dropped; if there are fewer, the remaining places
    // keep their reset values.
    for (int i = 0; i < juce::jmin(reader.getNumPrograms(), p40716_data::PresetData::numPrograms); ++i)
        preset.program(i) = reader.getProgram(i);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
