/*
 * Packs a preset's information and then all its programs, in index order, into one zip library
 * archive written through the inherited saver.
 */
#include "file/p40716/PresetFileWriter.h"

#include "file/p40716/ZipLibraryFileWriter.h"

namespace p40716_file
{
int PresetFileWriter::write(const juce::File& target)
{
    ZipLibraryFileWriter zip;
    zip.addPresetInformation(preset.getInformation());
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        zip.addProgram(preset.program(i));
    return zip.writeToFile(target, getSaver());
}
} // namespace p40716_file
