// Feeds arbitrary bytes to the .syx reader. Whatever it accepts must survive the writer: the
// dumps written back read as the same programs, user scales and user octaves.
#include "file/p40716/SyxFileReader.h"
#include "file/p40716/SyxFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    p40716_file::SyxFileContents contents;
    // A non-zero result is a read failure, and input the reader refuses is not checked further.
    if (p40716_file::SyxFileReader(contents).readBytes(juce::MemoryBlock(bytes, size)) != 0)
        return 0;

    p40716_file::SyxFileContents again;
    // The library written from what was read must itself read without failure.
    if (p40716_file::SyxFileReader(again).readBytes(
            p40716_file::SyxFileWriter(contents.library).getBytes()) != 0)
        std::abort();
    // Every program image, scale and octave read back must match the first read, slot by slot.
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        if (again.library.program(i).getImage() != contents.library.program(i).getImage())
            std::abort();
    for (int i = 0; i < p40716_data::LibraryData::numScales; ++i)
        if (again.library.scale(i).getNotes() != contents.library.scale(i).getNotes())
            std::abort();
    for (int i = 0; i < p40716_data::LibraryData::numOctaves; ++i)
        if (again.library.octave(i).getNotes() != contents.library.octave(i).getNotes())
            std::abort();

    // A current program is also written on its own. Reading that back must give a single-program
    // file with the same image.
    if (contents.currentProgram.has_value())
    {
        p40716_file::SyxFileContents single;
        const auto written = p40716_file::SyxFileWriter(*contents.currentProgram).getBytes();
        if (p40716_file::SyxFileReader(single).readBytes(written) != 0 || !single.isSingleProgram() ||
            single.currentProgram->getImage() != contents.currentProgram->getImage())
            std::abort();
    }
    return 0;
}
