#pragma once

#include "file/EntryDeflater.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace file
{
// Collects named blocks of data and writes them as one ZIP archive. Every entry carries
// the same fixed time stamp, so the same entries in the same order always give the same
// bytes.
class MemoryBasedZipBuilder
{
public:
    // compressionLevel 1-9 deflates the entry, 0 or less stores it. The archive names the
    // entry storedPathName, or name when storedPathName is empty.
    void addEntry(const juce::String& name, const juce::MemoryBlock& data, int compressionLevel,
                  const juce::String& storedPathName = {});

    // False when the compressor or the target refused data.
    bool writeToStream(juce::OutputStream& target);

private:
    struct DataEntry
    {
        juce::MemoryBlock data;
        int compressionLevel = 0;
        juce::String storedPathName;
        juce::uint32 checksum = 0;
        juce::uint32 compressedSize = 0;
        juce::uint32 headerStart = 0;
    };

    static bool compress(DataEntry& entry, EntryDeflater& deflater, juce::MemoryOutputStream& compressed);
    static bool writeCommonFields(juce::OutputStream& target, const DataEntry& entry);

    std::vector<DataEntry> entries;
};
} // namespace file
