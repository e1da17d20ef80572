// Feeds arbitrary bytes, as a file picked by the user could hold them, to every reader of the
// library file family: the ZIP container, the table of contents and every record entry. Each
// reader must fail with a code or succeed; none may read outside the bytes or grow without bound.
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const juce::MemoryBlock archive(bytes, size);

    p40716_data::LibraryData library;
    p40716_file::LibraryFileReader(library).readBytes(archive);

    p40716_data::ProgramData program;
    p40716_file::ProgramFileReader(program).readBytes(archive);

    p40716_data::TuneScaleData scale;
    p40716_file::TuneScaleFileReader(scale).readBytes(archive);

    p40716_data::TuneOctData octave;
    p40716_file::TuneOctFileReader(octave).readBytes(archive);

    p40716_data::PresetData preset;
    p40716_file::PresetFileReader(preset).readBytes(archive);
    return 0;
}
