/*
 * Loads one user scale from a library archive, given as a file or as bytes; both paths share
 * copyFrom, which changes the target only after the whole archive decoded.
 */
#include "file/p40716/TuneScaleFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/ZipLibraryFileReader.h"

namespace p40716_file
{
int TuneScaleFileReader::read(const juce::File& source)
{
    ZipLibraryFileReader reader(source);
    return copyFrom(reader);
}

int TuneScaleFileReader::readBytes(juce::MemoryBlock archiveBytes)
{
    ZipLibraryFileReader reader(std::move(archiveBytes));
    return copyFrom(reader);
}

int TuneScaleFileReader::copyFrom(ZipLibraryFileReader& reader)
{
    if (const auto code = reader.read(); code != file::ReadErrorNoError)
        return code;

    // Any further scales in the archive are ignored; an archive with none is an error.
    if (reader.getNumTuneScales() == 0)
        return file::ReadErrorTuneScaleDataMissing;
    scale = reader.getTuneScale(0);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
