/*
 * Checks the in-memory zip writer and reader against each other, against the framework's own
 * deflate output and against archives written elsewhere. Small helpers build an archive from a
 * builder, read and patch little-endian header fields at fixed zip offsets, and make repeatable
 * test data. Parameterised suites then vary the compression level, the entry size and the kind of
 * damage done to an archive. Reader tests feed patched or truncated bytes to the uncompressor and
 * compare two things: the error text uncompressAll returns, which is empty on success, and the
 * entries it keeps.
 */
#include "file/MemoryBasedZipBuilder.h"
#include "file/MemoryBasedZipUncompressor.h"
#include "file/ZipChecksum.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock bytesOf(const juce::String& text)
{
    // Copies the UTF-8 bytes without a terminating zero, so the entry's size is exactly the text's
    // byte length.
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

juce::MemoryBlock archiveOf(file::MemoryBasedZipBuilder& builder)
{
    juce::MemoryOutputStream out;
    // Fails the calling test but still returns whatever was written, so a failed write also shows
    // up as a mismatch later.
    EXPECT_TRUE(builder.writeToStream(out));
    return out.getMemoryBlock();
}

juce::uint16 read16(const juce::MemoryBlock& block, size_t offset)
{
    // Zip fields are little-endian: the bytes 0x50, 0x4B at offset read as 0x4B50. Casting each
    // char to uint8 first keeps a byte of 0x80 or above from sign-extending into the high bits.
    return (juce::uint16)((juce::uint8)block[offset] | ((juce::uint8)block[offset + 1] << 8));
}

juce::uint32 read32(const juce::MemoryBlock& block, size_t offset)
{
    // Two little-endian halves, the low one first.
    return (juce::uint32)read16(block, offset) | ((juce::uint32)read16(block, offset + 2) << 16);
}

void write16(juce::MemoryBlock& block, size_t offset, juce::uint16 value)
{
    // Low byte first, matching read16; the caller must keep offset + 1 inside the block.
    block[offset] = (char)(value & 0xFF);
    block[offset + 1] = (char)(value >> 8);
}

juce::MemoryBlock patternOf(size_t size)
{
    juce::MemoryBlock block(size);
    for (size_t i = 0; i < size; ++i)
        block[i] = (char)((i * 7 + i / 13) & 0xFF);
    return block;
}

juce::File testData(const juce::String& relativePath)
{
    // Resolves a path relative to the folder named by QRVL_TEST_DATA_DIR, which has to be defined
    // for this file to compile.
    return juce::File(QRVL_TEST_DATA_DIR).getChildFile(relativePath);
}
} // namespace

TEST(ZipChecksum, MatchesTheStandardCheckValue)
{
    EXPECT_EQ(file::zipChecksum("123456789", 9), 0xCBF43926u);
    const auto whole = file::zipChecksum("123456789", 9);
    // The third argument carries a running checksum. Checksumming "12345" and then continuing with
    // "6789" must therefore equal one pass over all nine bytes.
    EXPECT_EQ(file::zipChecksum("6789", 4, file::zipChecksum("12345", 5)), whole);
}

class ZipRoundTrip : public testing::TestWithParam<int>
{
};

TEST_P(ZipRoundTrip, EntriesReadBackByteIdentical)
{
    // Level 0 stores entries uncompressed, while 1, 5 and 9 deflate them, so both storage methods
    // are read back.
    const auto level = GetParam();
    const auto big = patternOf(5000);
    const auto small = bytesOf("<?xml version=\"1.0\"?>\r\n<a/>\r\n");
    // An entry with no bytes checks that zero-length data survives both methods.
    const juce::MemoryBlock empty;

    file::MemoryBasedZipBuilder builder;
    builder.addEntry("Prog_000.prog_bin", big, level);
    builder.addEntry("Prog_000.prog_info", small, level);
    builder.addEntry("empty", empty, level);

    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    ASSERT_EQ(archive.getNumEntries(), 3);
    // An empty string means every entry was read without error.
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    EXPECT_EQ(archive.getEntryData("Prog_000.prog_bin"), big);
    EXPECT_EQ(archive.getEntryData("Prog_000.prog_info"), small);
    EXPECT_TRUE(archive.hasEntry("empty"));
    EXPECT_EQ(archive.getEntryData("empty").getSize(), 0u);
    // Lookup is case-sensitive: only the capital P differs.
    EXPECT_FALSE(archive.hasEntry("prog_000.prog_bin")) << "names compare exactly";
}

INSTANTIATE_TEST_SUITE_P(StoredAndDeflated, ZipRoundTrip, testing::Values(0, 1, 5, 9));

TEST(ZipBuilder, SameEntriesGiveTheSameBytes)
{
    auto build = []
    {
        file::MemoryBasedZipBuilder builder;
        builder.addEntry("a.bin", patternOf(448), 5);
        builder.addEntry("b.xml", bytesOf("<b/>"), 5);
        return archiveOf(builder);
    };
    // Building twice must give identical bytes, so nothing written into the archive may vary from
    // run to run.
    EXPECT_EQ(build(), build());
}

// Bytes that deflate neither to nothing nor not at all: stretches copied from earlier in the
// block between random bytes, as in real records.
juce::MemoryBlock mixedBytes(size_t size)
{
    // Seeding with the size makes the bytes depend only on the size, so two calls with the same
    // size give equal data.
    juce::Random random((juce::int64)size);
    juce::MemoryBlock block(size);
    // From byte 300 on, two times in three a byte repeats one from 1 to 299 places back
    // (nextInt(299) gives 0 to 298); otherwise it is random. Because the first 300 bytes are all
    // random, every copy has a source.
    for (size_t i = 0; i < size; ++i)
        block[i] = i >= 300 && random.nextInt(3) != 0 ? block[i - 1 - (size_t)random.nextInt(299)]
                                                      : (char)random.nextInt(256);
    return block;
}

// What the framework's own compressor writes for one entry, given the data in 2048-byte pieces.
juce::MemoryBlock frameworkDeflated(const juce::MemoryBlock& data, int level)
{
    juce::MemoryOutputStream out;
    {
        // windowBitsRaw writes bare deflate data with no gzip or zlib header, which is how a zip
        // entry holds it. The inner scope destroys the compressor, so it finishes its output
        // before the block is taken.
        juce::GZIPCompressorOutputStream deflater(out, level,
                                                  juce::GZIPCompressorOutputStream::windowBitsRaw);
        const auto* bytes = static_cast<const char*>(data.getData());
        // The piece size matters for a byte-exact comparison. 2049 bytes go in as 2048 and then 1,
        // and empty data writes nothing, leaving only what the compressor emits when it finishes.
        for (size_t done = 0; done < data.getSize(); done += 2048)
            EXPECT_TRUE(deflater.write(bytes + done, juce::jmin<size_t>(2048, data.getSize() - done)));
    }
    return out.getMemoryBlock();
}

class ZipEntryBytes : public testing::TestWithParam<size_t>
{
};

// The archive's bytes never change: each entry, deflated one after another at changing levels,
// is exactly what a fresh compressor of the framework writes for it alone.
TEST_P(ZipEntryBytes, EqualAFreshFrameworkCompressorPerEntry)
{
    // The first and last entries are equal, so compressing the same bytes a second time must not
    // give different output. The level changes from one entry to the next, and the empty entry
    // checks what no input deflates to.
    const std::vector<std::pair<juce::MemoryBlock, int>> entries{
        {mixedBytes(GetParam()), 5},     {bytesOf("<?xml version=\"1.0\"?>\r\n<a/>\r\n"), 5},
        {mixedBytes(GetParam() + 1), 9}, {patternOf(GetParam()), 1},
        {juce::MemoryBlock(), 5},        {mixedBytes(GetParam()), 5}};
    file::MemoryBasedZipBuilder builder;
    for (size_t i = 0; i < entries.size(); ++i)
        builder.addEntry("entry" + juce::String((int)i), entries[i].first, entries[i].second);
    const auto zip = archiveOf(builder);

    // Local headers follow one another directly: each entry's data ends where the next header
    // starts.
    size_t header = 0;
    for (const auto& [data, level] : entries)
    {
        ASSERT_EQ(read32(zip, header), 0x04034B50u);
        // Offset 18 is the local header's compressed size, 26 its name length, and 30 the fixed
        // header length. The extra-field length at 28 is not added, since the builder writes it as
        // 0.
        const auto compressedSize = read32(zip, header + 18);
        const auto start = header + 30 + read16(zip, header + 26);
        // Guards the copy below against a size field that points past the archive.
        ASSERT_LE(start + compressedSize, zip.getSize());
        const juce::MemoryBlock written(zip.begin() + start, compressedSize);
        EXPECT_EQ(written, frameworkDeflated(data, level)) << data.getSize() << " bytes at level " << level;
        header = start + compressedSize;
    }
}

// 2047, 2048 and 2049 straddle the 2048-byte write size; 40000 and 140000 need many pieces.
INSTANTIATE_TEST_SUITE_P(Sizes, ZipEntryBytes, testing::Values(0, 1, 448, 2047, 2048, 2049, 40000, 140000));

namespace
{
// How an entry's deflated bytes are spoilt inside the archive before it is read.
enum class ArchiveDamage
{
    none,
    truncatedToHalf,   // the directory announces half the compressed size
    invalidFirstBlock, // the first block has the reserved block type
    overwrittenMiddle, // 16 bytes in the middle of the compressed data set to 0xFF
    errorAfterTheData  // the data in stored blocks, then a block of the reserved type
};

struct EntryReadingCase
{
    const char* name;
    size_t size;
    int level;
    ArchiveDamage damage;
};

// Makes failure output name a case by its name field instead of dumping the struct's raw bytes.
void PrintTo(const EntryReadingCase& row, std::ostream* out)
{
    *out << row.name;
}

void write32(juce::MemoryBlock& block, size_t offset, juce::uint32 value)
{
    write16(block, offset, (juce::uint16)(value & 0xFFFF));
    write16(block, offset + 2, (juce::uint16)(value >> 16));
}

// Raw deflate data that inflates to the given bytes (in stored blocks) and then fails: its last
// block has the reserved block type.
juce::MemoryBlock storedBlocksThenAnInvalidOne(const juce::MemoryBlock& data)
{
    juce::MemoryOutputStream out;
    // 65535 is the largest length a stored block can hold, so 140000 bytes become blocks of 65535,
    // 65535 and 4930. Empty data writes no stored block at all, only the final byte.
    for (size_t done = 0; done < data.getSize(); done += 65535)
    {
        const auto length = (juce::uint16)juce::jmin<size_t>(65535, data.getSize() - done);
        out.writeByte(0); // not the last block, stored
        // Deflate requires a stored block's length to be followed by its ones' complement, both
        // little-endian.
        out.writeShort((short)length);
        out.writeShort((short)~length);
        out.write(data.begin() + done, length);
    }
    out.writeByte(0x07); // the last block, block type 3
    return out.getMemoryBlock();
}

// An archive of one entry "e" holding the data, damaged as asked.
juce::MemoryBlock damagedArchive(const juce::MemoryBlock& data, int level, ArchiveDamage damage)
{
    // For this damage the entry holds hand-made deflate data, so it is added at level 0 to keep
    // those bytes unchanged.
    const bool handMade = damage == ArchiveDamage::errorAfterTheData;
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("e", handMade ? storedBlocksThenAnInvalidOne(data) : data, handMade ? 0 : level);
    auto zip = archiveOf(builder);
    // These are offsets into the only local header: 18 holds the compressed size, and the data
    // starts after the 30 fixed bytes and the name.
    const auto compressedSize = read32(zip, 18);
    const size_t start = 30 + read16(zip, 26);
    // The end record is the last 22 bytes when there is no comment, and it holds the directory's
    // offset at 16. With one entry, that entry's directory record starts there.
    const auto directoryStart = read32(zip, zip.getSize() - 22 + 16);
    switch (damage)
    {
    case ArchiveDamage::none:
        break;
    case ArchiveDamage::truncatedToHalf:
        // Offset 20 of a directory record is the compressed size. Only the directory's copy
        // changes; the local header keeps the true size.
        write32(zip, directoryStart + 20, compressedSize / 2);
        break;
    case ArchiveDamage::invalidFirstBlock:
        zip[start] = (char)0x07; // final block, block type 3
        break;
    case ArchiveDamage::errorAfterTheData:
        // Offset 10 is the compression method. The stored hand-made bytes are now inflated, giving
        // the original data before the reserved block is hit.
        write16(zip, directoryStart + 10, 8); // deflated
        break;
    case ArchiveDamage::overwrittenMiddle:
        // The second bound keeps the writes inside the entry's data: with a compressed size of 10,
        // only offsets 5 to 9 are overwritten.
        for (size_t i = 0; i < 16 && compressedSize / 2 + i < compressedSize; ++i)
            zip[start + compressedSize / 2 + i] = (char)0xFF;
        break;
    }
    return zip;
}

// What reading the entry's stream to its end gives, in the 4096-byte requests the reader made
// before it inflated entries itself.
juce::MemoryBlock readThroughTheStream(const file::MemoryBasedZipUncompressor& archive)
{
    // Index 0 is the archive's only entry.
    auto stream = archive.createStreamForEntry(0);
    juce::MemoryOutputStream data;
    char chunk[4096];
    // Stops at the first read that returns 0 or less, so an error partway through keeps the bytes
    // delivered until then.
    for (int got; (got = stream->read(chunk, (int)sizeof(chunk))) > 0;)
        data.write(chunk, (size_t)got);
    return data.getMemoryBlock();
}

std::vector<EntryReadingCase> entryReadingCases()
{
    return {
        {"empty", 0, 5, ArchiveDamage::none},
        {"one_byte", 1, 5, ArchiveDamage::none},
        {"record", 448, 5, ArchiveDamage::none},
        {"record_stored", 448, 0, ArchiveDamage::none},
        {"record_level_9", 448, 9, ArchiveDamage::none},
        {"block_of_4096", 4096, 5, ArchiveDamage::none},
        {"one_beyond_4096", 4097, 1, ArchiveDamage::none},
        {"buffer_of_32768", 32768, 5, ArchiveDamage::none},
        {"beyond_the_buffer", 40000, 5, ArchiveDamage::none},
        {"several_buffers", 140000, 5, ArchiveDamage::none},
        {"record_truncated", 448, 5, ArchiveDamage::truncatedToHalf},
        {"large_truncated", 140000, 5, ArchiveDamage::truncatedToHalf},
        {"stored_truncated", 448, 0, ArchiveDamage::truncatedToHalf},
        {"record_invalid_block", 448, 5, ArchiveDamage::invalidFirstBlock},
        {"large_invalid_block", 140000, 5, ArchiveDamage::invalidFirstBlock},
        {"record_overwritten", 448, 5, ArchiveDamage::overwrittenMiddle},
        {"beyond_the_buffer_overwritten", 40000, 5, ArchiveDamage::overwrittenMiddle},
        {"several_buffers_overwritten", 140000, 5, ArchiveDamage::overwrittenMiddle},
        {"record_then_an_error", 448, 5, ArchiveDamage::errorAfterTheData},
        {"buffer_then_an_error", 32768, 5, ArchiveDamage::errorAfterTheData},
        {"beyond_the_buffer_then_an_error", 40000, 5, ArchiveDamage::errorAfterTheData},
        {"several_buffers_then_an_error", 140000, 5, ArchiveDamage::errorAfterTheData},
    };
}

class ZipEntryReading : public testing::TestWithParam<EntryReadingCase>
{
};
} // namespace

// Reading every entry at once gives, for sound and damaged data alike, exactly what the entry's
// own stream (the framework's decompressor behind a 32 KB buffered stream) delivers.
TEST_P(ZipEntryReading, GivesWhatTheEntrysStreamGives)
{
    const auto original = mixedBytes(GetParam().size);
    file::MemoryBasedZipUncompressor archive(damagedArchive(original, GetParam().level, GetParam().damage));
    ASSERT_EQ(archive.getNumEntries(), 1);
    const auto expected = readThroughTheStream(archive);
    if (GetParam().damage != ArchiveDamage::none)
    {
        // Without this check, damage that happened to leave the data intact would make the
        // comparison prove nothing.
        ASSERT_NE(expected, original) << "the damage changes what is read";
    }

    // Damaged data still gives an empty error string: the entry keeps whatever the stream yields,
    // and reading does not fail.
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    ASSERT_TRUE(archive.hasEntry("e"));
    // Comparing sizes first gives a readable failure before the full byte comparison.
    EXPECT_EQ(archive.getEntryData("e").getSize(), expected.getSize());
    EXPECT_EQ(archive.getEntryData("e"), expected);
}

// Test names come from each case's name field, so those names must consist only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(SoundAndDamaged, ZipEntryReading, testing::ValuesIn(entryReadingCases()),
                         [](const testing::TestParamInfo<EntryReadingCase>& row) { return row.param.name; });

TEST(ZipBuilder, WritesTheDocumentedHeaders)
{
    const auto data = patternOf(448);
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("Prog_000.prog_bin", data, 5);
    // The fourth argument is the name written into the archive, and reading back uses that name,
    // not "stored".
    builder.addEntry("stored", data, 0, "other/name");
    const auto zip = archiveOf(builder);

    EXPECT_EQ(read32(zip, 0), 0x04034B50u);
    EXPECT_EQ(read16(zip, 4), 10);      // version needed
    EXPECT_EQ(read16(zip, 6), 0);       // flags
    EXPECT_EQ(read16(zip, 8), 8);       // deflate
    EXPECT_EQ(read16(zip, 10), 0x0000); // 00:00:00
    EXPECT_EQ(read16(zip, 12), 0x4221); // 1 January 2013
    EXPECT_EQ(read32(zip, 14), file::zipChecksum(data.getData(), data.getSize()));
    // Offset 22 is the uncompressed size and 26 the name length, 17 for "Prog_000.prog_bin".
    // Offset 28, the extra-field length, is 0.
    EXPECT_EQ(read32(zip, 22), 448u);
    EXPECT_EQ(read16(zip, 26), 17);
    EXPECT_EQ(read16(zip, 28), 0);

    const auto endRecord = zip.getSize() - 22;
    EXPECT_EQ(read32(zip, endRecord), 0x06054B50u);
    // Offsets 8 and 10 of the end record count the entries on this disk and in all, 12 is the
    // directory's size and 16 its start. So the directory must end exactly where the end record
    // begins.
    EXPECT_EQ(read16(zip, endRecord + 8), 2);
    EXPECT_EQ(read16(zip, endRecord + 10), 2);
    const auto directoryStart = read32(zip, endRecord + 16);
    EXPECT_EQ(read32(zip, endRecord + 12), endRecord - directoryStart);
    EXPECT_EQ(read32(zip, directoryStart), 0x02014B50u);
    EXPECT_EQ(read16(zip, directoryStart + 4), 20); // version made by
    // Offset 42 of the first directory record points to its local header at the very start.
    EXPECT_EQ(read32(zip, directoryStart + 42), 0u);

    // The second entry is stored under its stored path, uncompressed.
    const auto second = directoryStart + 46 + 17;
    // The first directory record takes 46 fixed bytes plus its 17-byte name, with no extra field
    // or comment. In the second record, offset 10 is the method (0 for stored) and offset 20 the
    // compressed size, equal to the raw 448 bytes.
    EXPECT_EQ(read16(zip, second + 10), 0);
    EXPECT_EQ(read32(zip, second + 20), 448u);
    file::MemoryBasedZipUncompressor archive(zip);
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    EXPECT_EQ(archive.getEntryData("other/name"), data);
}

TEST(ZipUncompressor, ArchiveWithoutEntriesHasZeroEntries)
{
    file::MemoryBasedZipBuilder builder;
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    EXPECT_EQ(archive.getNumEntries(), 0);
    // An archive holding only an end record reads as no entries and no error.
    EXPECT_EQ(archive.uncompressAll(), juce::String());
}

TEST(ZipUncompressor, MissingFileHasZeroEntries)
{
    // A file that cannot be opened is treated like an empty archive, not reported as an error.
    file::MemoryBasedZipUncompressor archive(juce::File("/nonexistent/qrvl/missing.qrvllib"));
    EXPECT_EQ(archive.getNumEntries(), 0);
    EXPECT_EQ(archive.uncompressAll(), juce::String());
}

struct CommentCase
{
    int commentLength;
    int expectedEntries;
};

void PrintTo(const CommentCase& row, std::ostream* out)
{
    *out << "comment of " << row.commentLength << " bytes";
}

class ZipComment : public testing::TestWithParam<CommentCase>
{
};

// The end record is searched for only near the end of the file.
TEST_P(ZipComment, LongCommentHidesTheEndRecord)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", bytesOf("alpha"), 5);
    auto zip = archiveOf(builder);
    const auto length = GetParam().commentLength;
    // The end record's last two bytes give the comment length; the comment itself is then appended
    // so the length matches.
    write16(zip, zip.getSize() - 2, (juce::uint16)length);
    juce::MemoryBlock comment((size_t)length);
    comment.fillWith('c');
    zip.append(comment.getData(), comment.getSize());

    file::MemoryBasedZipUncompressor archive(zip);
    EXPECT_EQ(archive.getNumEntries(), GetParam().expectedEntries);
}

// The reader finds the end record behind a 990-byte comment but not behind an 1100-byte one, so
// its backward search ends somewhere between.
INSTANTIATE_TEST_SUITE_P(Lengths, ZipComment,
                         testing::Values(CommentCase{0, 1}, CommentCase{100, 1}, CommentCase{990, 1},
                                         CommentCase{1100, 0}, CommentCase{60000, 0}));

TEST(ZipUncompressor, FolderEntryFailsEvenWhenOthersAreFine)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", bytesOf("alpha"), 5);
    // A name ending in a slash counts as a folder.
    builder.addEntry("folder/", {}, 0);
    builder.addEntry("b", bytesOf("beta"), 5);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    // Reading stops at the folder with an error that names it.
    EXPECT_EQ(archive.uncompressAll(), "Folder entry is not supported: folder/");
    EXPECT_FALSE(archive.hasEntry("b")) << "later entries are not read";
}

TEST(ZipUncompressor, FirstOfTwoEqualNamesWins)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("twice", bytesOf("first"), 5);
    // The two copies use different methods; the first one in directory order is kept.
    builder.addEntry("twice", bytesOf("second"), 0);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    EXPECT_EQ(archive.getEntryData("twice"), bytesOf("first"));
}

TEST(ZipUncompressor, EntryInflatingBeyondTheLimitFails)
{
    juce::MemoryBlock huge(file::MemoryBasedZipUncompressor::maxEntryBytes + 1, true);
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("bomb", huge, 9);
    const auto zip = archiveOf(builder);
    // The compressed entry is tiny, so the limit must apply to what an entry inflates to, not to
    // what is stored.
    ASSERT_LT(zip.getSize(), 4096u) << "zeros deflate to almost nothing";

    file::MemoryBasedZipUncompressor archive(zip);
    EXPECT_EQ(archive.uncompressAll(), "Entry is too large: bomb");
    // A refused entry is not kept.
    EXPECT_FALSE(archive.hasEntry("bomb"));
}

TEST(ZipUncompressor, EntryOfExactlyTheLimitIsRead)
{
    juce::MemoryBlock largest(file::MemoryBasedZipUncompressor::maxEntryBytes, true);
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("largest", largest, 9);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    EXPECT_EQ(archive.getEntryData("largest").getSize(), largest.getSize());
}

TEST(ZipUncompressor, TotalInflatedSizeIsBounded)
{
    juce::MemoryBlock large(file::MemoryBasedZipUncompressor::maxEntryBytes, true);
    file::MemoryBasedZipBuilder builder;
    for (int i = 0; i < 40; ++i)
        builder.addEntry("e" + juce::String(i), large, 1);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    // Each entry is within the per-entry limit, yet the 33rd, e32, is refused. 32 full-size
    // entries are accepted in total, and one more exceeds the archive's bound, reported with the
    // same message.
    EXPECT_EQ(archive.uncompressAll(), "Entry is too large: e32");
}

TEST(ZipUncompressor, TooManyEntriesFail)
{
    file::MemoryBasedZipBuilder builder;
    // The <= makes maxEntries + 1 entries, one beyond the limit; empty stored entries keep the
    // archive small.
    for (int i = 0; i <= file::MemoryBasedZipUncompressor::maxEntries; ++i)
        builder.addEntry("e" + juce::String(i), {}, 0);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    EXPECT_EQ(archive.uncompressAll(), "Too many entries");
}

TEST(ZipUncompressor, OtherCompressionMethodsAndEncryptionAreRefused)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", bytesOf("alpha"), 5);
    const auto zip = archiveOf(builder);
    const auto directoryStart = read32(zip, zip.getSize() - 22 + 16);

    auto bzip2 = zip;
    // Method 12 is set in the directory record only, so that is where the reader looks up the
    // method.
    write16(bzip2, directoryStart + 10, 12);
    EXPECT_EQ(file::MemoryBasedZipUncompressor(bzip2).uncompressAll(),
              "Compression method is not supported: a");

    auto encrypted = zip;
    // Bit 0 of the directory record's flags marks an encrypted entry.
    write16(encrypted, directoryStart + 8, 1);
    EXPECT_EQ(file::MemoryBasedZipUncompressor(encrypted).uncompressAll(),
              "Encrypted entry is not supported: a");
}

TEST(ZipUncompressor, TruncatedArchivesNeverReadPastTheirBytes)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", patternOf(3000), 5);
    builder.addEntry("b", patternOf(100), 0);
    const auto zip = archiveOf(builder);
    // Takes every 7th prefix length, all shorter than the whole archive, so each prefix loses at
    // least the end record's last byte. The returned error is ignored because only the bounds
    // matter here.
    for (size_t size = 0; size < zip.getSize(); size += 7)
    {
        file::MemoryBasedZipUncompressor archive(juce::MemoryBlock(zip.getData(), size));
        archive.uncompressAll();
        // Whatever survives, entry a never holds more than its real 3000 bytes.
        EXPECT_LE(archive.getEntryData("a").getSize(), 3000u);
    }
}

TEST(ZipUncompressor, CorruptLocalHeaderGivesAnEmptyEntry)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", patternOf(448), 5);
    auto zip = archiveOf(builder);
    // Spoils the local header's signature while leaving the directory intact.
    zip[0] = 'X';
    file::MemoryBasedZipUncompressor archive(zip);
    ASSERT_EQ(archive.uncompressAll(), juce::String());
    // The entry is still listed but reads as empty, and this is not reported as an error.
    EXPECT_EQ(archive.getEntryData("a").getSize(), 0u);
}

TEST(ZipUncompressor, StreamForAnIndexOutsideTheDirectoryIsNull)
{
    file::MemoryBasedZipBuilder builder;
    builder.addEntry("a", bytesOf("alpha"), 5);
    file::MemoryBasedZipUncompressor archive(archiveOf(builder));
    EXPECT_EQ(archive.createStreamForEntry(-1), nullptr);
    // With one entry, only index 0 is valid.
    EXPECT_EQ(archive.createStreamForEntry(1), nullptr);
    ASSERT_NE(archive.createStreamForEntry(0), nullptr);
    EXPECT_EQ(archive.createStreamForEntry(0)->readEntireStreamAsString(), "alpha");
}

// Archives made by Python's zipfile module (see tests/data/zip/README.md).
TEST(ZipInterop, ReadsArchivesWrittenByPythonZipfile)
{
    // Each file holds the same three entries, stored with different methods.
    for (const auto* name : {"python_deflated.zip", "python_stored.zip", "python_mixed.zip"})
    {
        SCOPED_TRACE(name);
        file::MemoryBasedZipUncompressor archive(testData(juce::String("zip/") + name));
        ASSERT_EQ(archive.getNumEntries(), 3);
        ASSERT_EQ(archive.uncompressAll(), juce::String());
        EXPECT_EQ(archive.getEntryData("hello.txt"), bytesOf("Hello, quarvel!\n"));
        juce::MemoryBlock counting(1000);
        for (size_t i = 0; i < counting.getSize(); ++i)
            counting[i] = (char)(i % 251);
        EXPECT_EQ(archive.getEntryData("data/counting.bin"), counting);
        EXPECT_EQ(archive.getEntryData("empty.txt").getSize(), 0u);
    }
}
