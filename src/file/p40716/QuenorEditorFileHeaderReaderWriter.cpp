/*
 * Decodes one chunk header from a byte buffer: the NUL-padded magic from the first eight bytes,
 * and two little-endian 32-bit values taken from fixed offsets inside the 32 bytes.
 */
#include "file/p40716/QuenorEditorFileHeaderReaderWriter.h"

#include "data/Utf8Text.h"

namespace p40716_file
{
bool QuenorEditorFileHeaderReaderWriter::read(const juce::MemoryBlock& bytes, juce::int64 offset)
{
    if (offset < 0 || offset >= (juce::int64)bytes.getSize())
        return false;

    juce::uint8 header[headerSize] = {};
    // For example, a 40-byte buffer read at offset 20 copies 20 bytes, and the other 12 header
    // bytes stay zero.
    const auto available = juce::jmin((juce::int64)headerSize, (juce::int64)bytes.getSize() - offset);
    bytes.copyTo(header, (int)offset, (size_t)available);

    // The magic is ASCII, padded with NUL when shorter than its 8 bytes.
    size_t magicLength = 0;
    while (magicLength < 8 && header[magicLength] != 0)
        ++magicLength;
    magic = data::utf8ToString(header, magicLength);
    dataSize = juce::ByteOrder::littleEndianInt(header + 10);
    itemCount = juce::ByteOrder::littleEndianInt(header + 20);
    return true;
}
} // namespace p40716_file
