/*
 * Reads and writes signed 16- and 32-bit values byte by byte, in little-endian order, at any
 * offset of a MemoryBlock. The reads assert in debug builds that the value fits in the block.
 */
#include "support/LittleEndianBytes.h"

namespace testsupport
{
juce::int32 readInt32(const juce::MemoryBlock& block, size_t offset)
{
    jassert(offset + 4 <= block.getSize());
    return static_cast<juce::int32>(
        juce::ByteOrder::littleEndianInt(static_cast<const char*>(block.getData()) + offset));
}

juce::int16 readInt16(const juce::MemoryBlock& block, size_t offset)
{
    jassert(offset + 2 <= block.getSize());
    return static_cast<juce::int16>(
        juce::ByteOrder::littleEndianShort(static_cast<const char*>(block.getData()) + offset));
}

void writeInt32(juce::MemoryBlock& block, size_t offset, juce::int32 value)
{
    // Shifting the unsigned bits keeps the result defined for negatives: -2 becomes 0xFFFFFFFE and
    // is written as FE FF FF FF.
    const auto bits = static_cast<juce::uint32>(value);
    for (size_t i = 0; i < 4; ++i)
        block[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void writeInt16(juce::MemoryBlock& block, size_t offset, juce::int16 value)
{
    const auto bits = static_cast<juce::uint16>(value);
    block[offset] = static_cast<char>(bits & 0xFF);
    block[offset + 1] = static_cast<char>(bits >> 8);
}
} // namespace testsupport
