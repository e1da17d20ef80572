/*
 * Writes a library by adding every program, then every scale, then every octave, in place order,
 * to one ZipLibraryFileWriter. The archive is saved through the writer's saver, and the code
 * returned comes from that save.
 */
#include "file/p40716/LibraryFileWriter.h"

#include "file/p40716/ZipLibraryFileWriter.h"

namespace p40716_file
{
int LibraryFileWriter::write(const juce::File& target)
{
    ZipLibraryFileWriter zip;
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        zip.addProgram(library.program(i));
    for (int i = 0; i < p40716_data::LibraryData::numScales; ++i)
        zip.addTuneScale(library.scale(i));
    for (int i = 0; i < p40716_data::LibraryData::numOctaves; ++i)
        zip.addTuneOct(library.octave(i));
    return zip.writeToFile(target, getSaver());
}
} // namespace p40716_file
