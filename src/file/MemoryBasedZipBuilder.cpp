/*
 * Builds a ZIP archive from entries held in memory. writeToStream first compresses each entry and
 * writes its local header and data, then writes the central directory, then the end record. Each
 * entry's checksum, compressed size and header position are stored in its DataEntry during the
 * first pass and read back during the second, so the directory must be written after the entries
 * in the same call.
 */
#include "file/MemoryBasedZipBuilder.h"

#include "file/ZipChecksum.h"

namespace file
{
namespace
{
constexpr juce::uint16 versionNeeded = 10;
constexpr juce::uint16 versionMadeBy = 20;
constexpr juce::uint16 methodStored = 0;
constexpr juce::uint16 methodDeflated = 8;
// 1 January 2013 00:00:00 in DOS form, whatever the clock says.
constexpr juce::uint16 fixedTime = 0x0000;
constexpr juce::uint16 fixedDate = 0x4221;

// ZIP name lengths count bytes, so this uses the UTF-8 size rather than the character count, both
// for the length fields and for the name itself.
juce::uint16 storedNameLength(const juce::String& storedName)
{
    return (juce::uint16)storedName.getNumBytesAsUTF8();
}
} // namespace

void MemoryBasedZipBuilder::addEntry(const juce::String& name, const juce::MemoryBlock& data,
                                     int compressionLevel, const juce::String& storedPathName)
{
    DataEntry entry;
    entry.data = data;
    entry.compressionLevel = compressionLevel;
    entry.storedPathName = storedPathName.isNotEmpty() ? storedPathName : name;
    entries.push_back(std::move(entry));
}

bool MemoryBasedZipBuilder::compress(DataEntry& entry, EntryDeflater& deflater,
                                     juce::MemoryOutputStream& compressed)
{
    // The buffer is shared by all entries, so it is emptied before each one. The checksum always
    // covers the uncompressed bytes.
    compressed.reset();
    entry.checksum = zipChecksum(entry.data.getData(), entry.data.getSize());
    const auto ok = entry.compressionLevel > 0 ? deflater.deflate(entry.data.getData(), entry.data.getSize(),
                                                                  entry.compressionLevel, compressed)
                                               : compressed.write(entry.data.getData(), entry.data.getSize());
    // This must be known before the local header is written, because the header carries it and no
    // data descriptor follows the data (the flags are 0).
    entry.compressedSize = (juce::uint32)compressed.getDataSize();
    return ok;
}

// The 13 values that the local header (offset 4) and the directory record (offset 6) share.
bool MemoryBasedZipBuilder::writeCommonFields(juce::OutputStream& target, const DataEntry& entry)
{
    // This uses the same compressionLevel > 0 test as compress, so the method field matches the
    // bytes that were written.
    const auto method = entry.compressionLevel > 0 ? methodDeflated : methodStored;
    return target.writeShort((short)versionNeeded) && target.writeShort(0) &&
           target.writeShort((short)method) && target.writeShort((short)fixedTime) &&
           target.writeShort((short)fixedDate) && target.writeInt((int)entry.checksum) &&
           target.writeInt((int)entry.compressedSize) && target.writeInt((int)entry.data.getSize()) &&
           target.writeShort((short)storedNameLength(entry.storedPathName)) && target.writeShort(0);
}

bool MemoryBasedZipBuilder::writeToStream(juce::OutputStream& target)
{
    // Offsets are counted from here, so an archive written after other data in the stream still
    // records positions relative to its own start.
    const auto archiveStart = target.getPosition();

    EntryDeflater deflater;
    juce::MemoryOutputStream compressed;
    for (auto& entry : entries)
    {
        if (!compress(entry, deflater, compressed))
            return false;

        // Kept for the directory record, which points back to this local header.
        entry.headerStart = (juce::uint32)(target.getPosition() - archiveStart);
        if (!(target.writeInt(0x04034B50) && writeCommonFields(target, entry) &&
              target.write(entry.storedPathName.toRawUTF8(), storedNameLength(entry.storedPathName)) &&
              target.write(compressed.getData(), compressed.getDataSize())))
            return false;
    }

    const auto directoryStart = target.getPosition();
    for (const auto& entry : entries)
    {
        if (!(target.writeInt(0x02014B50) && target.writeShort((short)versionMadeBy) &&
              writeCommonFields(target, entry) && target.writeShort(0) // comment length
              && target.writeShort(0)                                  // disk number start
              && target.writeShort(0)                                  // internal attributes
              && target.writeInt(0)                                    // external attributes
              && target.writeInt((int)entry.headerStart) &&
              target.write(entry.storedPathName.toRawUTF8(), storedNameLength(entry.storedPathName))))
            return false;
    }
    const auto directoryEnd = target.getPosition();

    // The end record gives the entry count twice, then the directory's size and start. Two entries
    // with 5- and 7-byte names give a directory of 46+5 + 46+7 = 104 bytes.
    const auto count = (short)entries.size();
    return target.writeInt(0x06054B50) && target.writeShort(0) && target.writeShort(0) &&
           target.writeShort(count) && target.writeShort(count) &&
           target.writeInt((int)(directoryEnd - directoryStart)) &&
           target.writeInt((int)(directoryStart - archiveStart)) && target.writeShort(0);
}
} // namespace file
