/*
 * Loads a library archive, from a file or from bytes already in memory, into the LibraryData the
 * reader was given. Both paths build a ZipLibraryFileReader and hand it to copyFrom. copyFrom
 * returns any archive error unchanged and only then resets and fills the library.
 */
#include "file/p40716/LibraryFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/ZipLibraryFileReader.h"

namespace p40716_file
{
int LibraryFileReader::read(const juce::File& source)
{
    ZipLibraryFileReader reader(source);
    return copyFrom(reader);
}

int LibraryFileReader::readBytes(juce::MemoryBlock archiveBytes)
{
    ZipLibraryFileReader reader(std::move(archiveBytes));
    return copyFrom(reader);
}

int LibraryFileReader::copyFrom(ZipLibraryFileReader& reader)
{
    if (const auto code = reader.read(); code != file::ReadErrorNoError)
        return code;

    // Places the file does not fill keep their initial records; preset information is ignored.
    library.initializeAll();
    // jmin drops records beyond the library's capacity; for example, an archive with 120 programs
    // fills places 0 to 99 only.
    for (int i = 0; i < juce::jmin(reader.getNumPrograms(), p40716_data::LibraryData::numPrograms); ++i)
        library.program(i) = reader.getProgram(i);
    for (int i = 0; i < juce::jmin(reader.getNumTuneScales(), p40716_data::LibraryData::numScales); ++i)
        library.scale(i) = reader.getTuneScale(i);
    for (int i = 0; i < juce::jmin(reader.getNumTuneOcts(), p40716_data::LibraryData::numOctaves); ++i)
        library.octave(i) = reader.getTuneOct(i);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
