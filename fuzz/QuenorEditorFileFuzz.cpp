// Feeds arbitrary bytes, as a file of the older editor could hold them, to the legacy importer.
// It must fail with a code or succeed; chunk sizes and counts from the file never lead outside
// the bytes.
#include "file/p40716/QuenorEditorLibraryDataImporter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    p40716_data::LibraryData library;
    p40716_file::QuenorEditorLibraryDataImporter(library).readBytes(juce::MemoryBlock(bytes, size));
    return 0;
}
