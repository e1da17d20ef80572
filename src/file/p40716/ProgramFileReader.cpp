/*
 * Reads a single-program archive from a file or from bytes. Both paths build a
 * ZipLibraryFileReader and share copyFrom, which is the only place that touches the target record.
 */
#include "file/p40716/ProgramFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/ZipLibraryFileReader.h"

namespace p40716_file
{
int ProgramFileReader::read(const juce::File& source)
{
    ZipLibraryFileReader reader(source);
    return copyFrom(reader);
}

int ProgramFileReader::readBytes(juce::MemoryBlock archiveBytes)
{
    ZipLibraryFileReader reader(std::move(archiveBytes));
    return copyFrom(reader);
}

int ProgramFileReader::copyFrom(ZipLibraryFileReader& reader)
{
    // When the archive read fails, its own code is returned before the target is touched.
    if (const auto code = reader.read(); code != file::ReadErrorNoError)
        return code;

    // Only the first program is copied into the target, and an archive without programs leaves the
    // target as it was.
    if (reader.getNumPrograms() == 0)
        return file::ReadErrorProgramDataMissing;
    program = reader.getProgram(0);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
