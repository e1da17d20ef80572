// Feeds arbitrary bytes, as another process could put them on the clipboard, to every reader of
// the serialized container. Each must fail cleanly or succeed; none may read outside the bytes.
#include "data/SerializedSectionDataReader.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const data::SerializedData container(bytes, size);

    data::SerializedSectionDataReader reader(container);
    reader.read();

    p40716_data::ProgramData program;
    program.deserialize(container);

    p40716_data::TuneScaleData scale;
    scale.deserialize(container);

    p40716_data::TuneOctData octave;
    octave.deserialize(container);

    p40716_data::LibraryData library;
    library.deserialize(container);
    return 0;
}
