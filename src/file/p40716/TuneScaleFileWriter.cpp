/*
 * Writes one user scale as an archive holding that scale and its table of contents.
 */
#include "file/p40716/TuneScaleFileWriter.h"

#include "file/p40716/ZipLibraryFileWriter.h"

namespace p40716_file
{
int TuneScaleFileWriter::write(const juce::File& target)
{
    ZipLibraryFileWriter zip;
    zip.addTuneScale(scale);
    return zip.writeToFile(target, getSaver());
}
} // namespace p40716_file
