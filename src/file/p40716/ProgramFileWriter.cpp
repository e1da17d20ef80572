/*
 * Writes one program as a zip library archive holding only that program, saved through the
 * inherited saver.
 */
#include "file/p40716/ProgramFileWriter.h"

#include "file/p40716/ZipLibraryFileWriter.h"

namespace p40716_file
{
int ProgramFileWriter::write(const juce::File& target)
{
    ZipLibraryFileWriter zip;
    zip.addProgram(program);
    return zip.writeToFile(target, getSaver());
}
} // namespace p40716_file
