/*
 * Reads a user-octave archive from a file or from bytes. Both paths share copyFrom, which changes
 * the target octave only after the archive read succeeded and held at least one octave.
 */
#include "file/p40716/TuneOctFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/ZipLibraryFileReader.h"

namespace p40716_file
{
int TuneOctFileReader::read(const juce::File& source)
{
    ZipLibraryFileReader reader(source);
    return copyFrom(reader);
}

int TuneOctFileReader::readBytes(juce::MemoryBlock archiveBytes)
{
    ZipLibraryFileReader reader(std::move(archiveBytes));
    return copyFrom(reader);
}

int TuneOctFileReader::copyFrom(ZipLibraryFileReader& reader)
{
    if (const auto code = reader.read(); code != file::ReadErrorNoError)
        return code;

    // Only the first octave is copied; any further octaves in the archive are not used.
    if (reader.getNumTuneOcts() == 0)
        return file::ReadErrorTuneOctDataMissing;
    octave = reader.getTuneOct(0);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
