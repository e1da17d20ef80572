#pragma once

#include <juce_core/juce_core.h>

namespace p40716_file
{
// The 32-byte header (little-endian) in front of every chunk of a Quenor Editor all-data file.
class QuenorEditorFileHeaderReaderWriter
{
public:
    static constexpr int headerSize = 32;

    // Reads the header at the given offset of the file's bytes; bytes past the end read as 0.
    // False only when not a single byte of the magic lies inside the bytes.
    bool read(const juce::MemoryBlock& bytes, juce::int64 offset);

    const juce::String& getMagic() const { return magic; }
    juce::uint32 getDataSize() const { return dataSize; }
    juce::uint32 getItemCount() const { return itemCount; }

private:
    // The header size and the other values are not relied on: data always starts at offset 32.
    juce::String magic;
    juce::uint32 dataSize = 0;
    juce::uint32 itemCount = 0;
};
} // namespace p40716_file
