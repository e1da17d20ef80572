/*
 * Writes one user octave as an archive holding that octave and its table of contents.
 */
#include "file/p40716/TuneOctFileWriter.h"

#include "file/p40716/ZipLibraryFileWriter.h"

namespace p40716_file
{
int TuneOctFileWriter::write(const juce::File& target)
{
    ZipLibraryFileWriter zip;
    zip.addTuneOct(octave);
    return zip.writeToFile(target, getSaver());
}
} // namespace p40716_file
