/*
 * Reads a ZIP archive from a file or a memory block and parses its central directory into
 * EntryRecords during construction. Entry data is read later: all at once through uncompressAll
 * and getEntryData, or one entry at a time through createStreamForEntry. Every offset and size
 * taken from the archive is checked against the bytes actually held, and against the class limits,
 * before it is used.
 */
#include "file/MemoryBasedZipUncompressor.h"

#include "data/Utf8Text.h"
#include "file/EntryInflater.h"

namespace file
{
namespace
{
constexpr juce::uint32 endRecordSignature = 0x06054B50;
constexpr juce::uint32 directoryRecordSignature = 0x02014B50;
constexpr juce::uint32 localHeaderSignature = 0x04034B50;
constexpr size_t endRecordSize = 22;
constexpr size_t directoryRecordSize = 46;
constexpr size_t localHeaderSize = 30;
// The end record is looked for only this far from the end, so a long archive comment
// hides it, as it does for the tools the format came from.
constexpr size_t endRecordSearchRange = 1024;
constexpr juce::uint16 encryptedFlag = 0x0001;
constexpr juce::uint16 readMethodStored = 0;
constexpr juce::uint16 readMethodDeflated = 8;

// Little-endian, as ZIP stores its numbers; read32 works the same way.
juce::uint16 read16(const juce::uint8* p)
{
    return (juce::uint16)(p[0] | (p[1] << 8));
}

juce::uint32 read32(const juce::uint8* p)
{
    return (juce::uint32)p[0] | ((juce::uint32)p[1] << 8) | ((juce::uint32)p[2] << 16) |
           ((juce::uint32)p[3] << 24);
}

// Reads at most limit + 1 bytes, so that an entry just above the limit is told apart from
// one that fits, without ever holding more.
juce::MemoryBlock readBounded(juce::InputStream& stream, size_t limit)
{
    juce::MemoryOutputStream data;
    char chunk[4096];
    while (data.getDataSize() <= limit)
    {
        // Asks only for what is still allowed. With limit 10000 the reads are 4096, 4096 and 1809
        // bytes, ending at 10001, which the caller reads as too large.
        const auto wanted = (int)juce::jmin(sizeof(chunk), limit + 1 - data.getDataSize());
        const auto got = stream.read(chunk, wanted);
        if (got <= 0)
            break;
        data.write(chunk, (size_t)got);
    }
    return data.getMemoryBlock();
}

juce::MemoryBlock readWholeFile(const juce::File& archiveFile)
{
    juce::MemoryBlock bytes;
    juce::FileInputStream in(archiveFile);
    // A file that cannot be opened, or is larger than maxArchiveBytes, gives an empty block and so
    // zero entries.
    if (in.openedOk() && in.getTotalLength() <= MemoryBasedZipUncompressor::maxArchiveBytes)
        in.readIntoMemoryBlock(bytes);
    return bytes;
}
} // namespace

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor(const juce::File& archiveFile)
    : MemoryBasedZipUncompressor(readWholeFile(archiveFile))
{
}

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor(juce::MemoryBlock archiveBytes)
    : archive(std::move(archiveBytes))
{
    // Checked again here because a caller can pass a block directly.
    if ((juce::int64)archive.getSize() <= maxArchiveBytes)
        parseDirectory();
}

void MemoryBasedZipUncompressor::parseDirectory()
{
    const auto* bytes = static_cast<const juce::uint8*>(archive.getData());
    const auto size = archive.getSize();
    if (size < endRecordSize)
        return;

    // The scan starts at the last place a 22-byte record fits and walks toward the start, so the
    // matching signature nearest the end is used.
    const auto lowest = size > endRecordSearchRange ? size - endRecordSearchRange : 0;
    for (auto pos = size - endRecordSize + 1; pos-- > lowest;)
    {
        if (read32(bytes + pos) != endRecordSignature)
            continue;

        // Offset 10 holds the total entry count and offset 16 the directory's position.
        const int announced = read16(bytes + pos + 10);
        const size_t directoryStart = read32(bytes + pos + 16);
        if (announced > maxEntries)
        {
            tooManyEntries = true;
            return;
        }

        auto offset = directoryStart;
        // A directory that ends early, runs past the archive or meets a wrong signature keeps only
        // the records parsed so far.
        while ((int)entries.size() < announced && offset < size && size - offset >= directoryRecordSize)
        {
            const auto* record = bytes + offset;
            if (read32(record) != directoryRecordSignature)
                break;
            const size_t nameLength = read16(record + 28);
            if (size - offset - directoryRecordSize < nameLength)
                break;

            EntryRecord entry;
            entry.name = data::utf8ToString(record + directoryRecordSize, nameLength);
            entry.flags = read16(record + 8);
            entry.method = read16(record + 10);
            entry.compressedSize = read32(record + 20);
            entry.headerOffset = read32(record + 42);
            entries.push_back(std::move(entry));

            // The next record follows the name, the extra field and the comment, whose lengths sit
            // at offsets 28, 30 and 32.
            offset += directoryRecordSize + nameLength + read16(record + 30) + read16(record + 32);
        }
        return;
    }
}

MemoryBasedZipUncompressor::StoredData MemoryBasedZipUncompressor::storedData(const EntryRecord& entry) const
{
    const auto* bytes = static_cast<const juce::uint8*>(archive.getData());
    const size_t size = archive.getSize();
    const size_t header = entry.headerOffset;
    if (header > size || size - header < localHeaderSize || read32(bytes + header) != localHeaderSignature)
        return {};

    // The local header's own name and extra lengths (offsets 26 and 28) place the data. For
    // example, a header at 0 with an 8-byte name and no extra field puts the data at 38.
    const auto dataStart =
        header + localHeaderSize + read16(bytes + header + 26) + read16(bytes + header + 28);
    if (dataStart >= size)
        return {};
    // The directory's compressed size is cut to the bytes left, so a damaged size cannot reach
    // past the archive.
    return {bytes + dataStart, juce::jmin((size_t)entry.compressedSize, size - dataStart)};
}

std::unique_ptr<juce::InputStream> MemoryBasedZipUncompressor::createStreamForEntry(int index) const
{
    if (index < 0 || index >= getNumEntries())
        return nullptr;

    const auto& entry = entries[(size_t)index];
    const auto stored = storedData(entry);
    std::unique_ptr<juce::InputStream> stream =
        std::make_unique<juce::MemoryInputStream>(stored.bytes, stored.size, true);
    if (entry.method != readMethodStored)
    {
        stream = std::make_unique<juce::GZIPDecompressorInputStream>(
            stream.release(), true, juce::GZIPDecompressorInputStream::deflateFormat);
        stream = std::make_unique<juce::BufferedInputStream>(stream.release(), 32768, true);
    }
    return stream;
}

juce::MemoryBlock MemoryBasedZipUncompressor::readEntry(int index, size_t limit,
                                                        EntryInflater& inflater) const
{
    // index must lie within the directory; uncompressAll passes only such indexes.
    const auto& entry = entries[(size_t)index];
    const auto stored = storedData(entry);
    if (entry.method == readMethodStored)
        return {stored.bytes, juce::jmin(stored.size, limit + 1)};

    juce::MemoryBlock data;
    if (inflater.inflate(stored.bytes, stored.size, limit, data))
        return data;
    // Corrupt or oversized data: its partial contents are what the entry's stream gives.
    return readBounded(*createStreamForEntry(index), limit);
}

juce::String MemoryBasedZipUncompressor::checkSupported(const EntryRecord& entry) const
{
    if (entry.name.endsWith("/"))
        return "Folder entry is not supported: " + entry.name;
    if ((entry.flags & encryptedFlag) != 0)
        return "Encrypted entry is not supported: " + entry.name;
    if (entry.method != readMethodStored && entry.method != readMethodDeflated)
        return "Compression method is not supported: " + entry.name;
    return {};
}

juce::String MemoryBasedZipUncompressor::uncompressAll()
{
    if (tooManyEntries)
        return "Too many entries";

    EntryInflater inflater;
    size_t total = 0;
    for (int i = 0; i < getNumEntries(); ++i)
    {
        const auto& entry = entries[(size_t)i];
        if (auto reason = checkSupported(entry); reason.isNotEmpty())
            return reason;

        // Each entry may take at most maxEntryBytes and what remains of maxTotalBytes. After 31.5
        // MiB have been read, the next entry is limited to 0.5 MiB.
        const auto limit = juce::jmin(maxEntryBytes, maxTotalBytes - total);
        auto data = readEntry(i, limit, inflater);
        if (data.getSize() > limit)
            return "Entry is too large: " + entry.name;

        total += data.getSize();
        // With duplicate names the first entry's data stays, since emplace leaves an existing key
        // alone.
        contents.emplace(entry.name, std::move(data));
    }
    return {};
}

const juce::MemoryBlock& MemoryBasedZipUncompressor::getEntryData(const juce::String& name) const
{
    // Unknown names get a reference to this one empty block, which lives as long as the program.
    static const juce::MemoryBlock none;
    const auto found = contents.find(name);
    return found != contents.end() ? found->second : none;
}
} // namespace file
