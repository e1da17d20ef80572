#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>
#include <vector>

namespace file
{
class EntryInflater;

// Opens a ZIP archive held completely in memory and inflates every entry. Construction
// never fails: an unreadable file or one without a valid directory has zero entries.
// Everything it reads is bounded, so a hostile archive fails instead of exhausting memory.
class MemoryBasedZipUncompressor
{
public:
    // Real archives hold at most a few hundred entries of a few KiB each.
    static constexpr juce::int64 maxArchiveBytes = 16 * 1024 * 1024;
    static constexpr int maxEntries = 4096;
    static constexpr size_t maxEntryBytes = 1024 * 1024;
    static constexpr size_t maxTotalBytes = 32 * 1024 * 1024;

    explicit MemoryBasedZipUncompressor(const juce::File& archiveFile);
    explicit MemoryBasedZipUncompressor(juce::MemoryBlock archiveBytes);

    int getNumEntries() const { return (int)entries.size(); }

    // Empty on success, otherwise the reason why the first failing entry could not be read;
    // later entries are not read.
    juce::String uncompressAll();

    bool hasEntry(const juce::String& name) const { return contents.count(name) != 0; }
    const juce::MemoryBlock& getEntryData(const juce::String& name) const;

    // The decoded data of one entry, or null for an index outside the directory.
    std::unique_ptr<juce::InputStream> createStreamForEntry(int index) const;

private:
    struct EntryRecord
    {
        juce::String name;
        juce::uint16 flags = 0;
        juce::uint16 method = 0;
        juce::uint32 compressedSize = 0;
        juce::uint32 headerOffset = 0;
    };

    void parseDirectory();
    // The entry's data, at most limit + 1 bytes, as the entry's stream delivers it.
    juce::MemoryBlock readEntry(int index, size_t limit, EntryInflater& inflater) const;
    juce::String checkSupported(const EntryRecord& entry) const;
    // The entry's data as it lies in the archive; empty when its local header is damaged.
    struct StoredData
    {
        const juce::uint8* bytes = nullptr;
        size_t size = 0;
    };
    StoredData storedData(const EntryRecord& entry) const;

    juce::MemoryBlock archive;
    std::vector<EntryRecord> entries;
    bool tooManyEntries = false;
    std::map<juce::String, juce::MemoryBlock> contents;
};
} // namespace file
