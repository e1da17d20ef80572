/*
 * Tests a 32-byte little-endian header and a container of tagged sections that is built from it.
 * The helpers write one header through a memory stream or build a fixed two-section container, and
 * each test checks exact byte offsets or reads the bytes back. The header layout checked here is:
 * an 8-byte tag, an int16 header length of 32 at byte 8, an int32 data length at 10, three int16
 * values at 14, 16 and 18, an int32 count at 20, an int32 at 24 and -1 at 28. In a container, an
 * outer header is followed by each section's own header and then that section's bytes.
 */
#include "data/SerializedDataHeaderReader.h"
#include "data/SerializedDataHeaderWriter.h"
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <limits>

using data::SerializedData;
using data::SerializedDataHeader;
using data::SerializedDataHeaderReader;
using data::SerializedDataHeaderWriter;
using data::SerializedSectionDataReader;
using data::SerializedSectionDataWriter;
using testsupport::readInt16;
using testsupport::readInt32;

namespace
{
// Copies the text without its terminating zero, so "abc" gives exactly 3 bytes.
juce::MemoryBlock bytesOf(const char* text)
{
    return juce::MemoryBlock(text, std::strlen(text));
}

juce::MemoryBlock writeHeader(const SerializedDataHeader& header)
{
    juce::MemoryBlock block;
    {
        // The inner scope ends the stream before the block is returned, so the writer has finished
        // with the block by the time it is copied out.
        juce::MemoryOutputStream stream(block, false);
        SerializedDataHeaderWriter(stream, header).write();
    }
    return block;
}

// The block is laid out as follows: the outer header at 0, the first section's header at 32 and
// its data at 64..66, the second section's header at 67 and its data at 99..103, 104 bytes in all.
// The three numbers after a section's bytes, and after the outer tag, fill the header's three
// int16 fields.
SerializedData twoSectionContainer()
{
    SerializedData container;
    SerializedSectionDataWriter writer(container);
    writer.addSection("first", bytesOf("abc"), 1, 2, 3);
    writer.addSection("second", bytesOf("defgh"));
    writer.finish("outer", 7, 8, 9);
    return container;
}
} // namespace

TEST(SerializedDataHeader, IsThirtyTwoLittleEndianBytesEndingInFF)
{
    SerializedDataHeader header;
    header.tag = "qrvlProg";
    header.dataLength = 0x01020304;
    header.reserved1 = 0x1112;
    header.reserved2 = 0x2122;
    header.reserved3 = 0x3132;
    header.count = 0x41424344;
    header.reservedInt = 0x51525354;

    const auto block = writeHeader(header);

    ASSERT_EQ(block.getSize(), 32u);
    EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(block.getData()), 8), "qrvlProg");
    // Byte 8 always holds the header's own length of 32; the struct has no field that sets it.
    EXPECT_EQ(readInt16(block, 8), 32);
    EXPECT_EQ(readInt32(block, 10), 0x01020304);
    EXPECT_EQ(readInt16(block, 14), 0x1112);
    EXPECT_EQ(readInt16(block, 16), 0x2122);
    EXPECT_EQ(readInt16(block, 18), 0x3132);
    EXPECT_EQ(readInt32(block, 20), 0x41424344);
    EXPECT_EQ(readInt32(block, 24), 0x51525354);
    // The last four bytes are all 0xFF, so they read back as the int32 -1.
    EXPECT_EQ(readInt32(block, 28), -1);
}

TEST(SerializedDataHeader, ShortTagsArePaddedWithZerosAndLongOnesCutToEight)
{
    SerializedDataHeader header;
    header.tag = "abc";
    const auto shortTag = writeHeader(header);
    EXPECT_EQ(std::memcmp(shortTag.getData(), "abc\0\0\0\0\0", 8), 0);

    // This tag has nine characters. Only "qrvlLibT" is kept, and the header length at byte 8 stays
    // 32, so cutting the tag moves no later field.
    header.tag = "qrvlLibTS";
    const auto longTag = writeHeader(header);
    EXPECT_EQ(std::memcmp(longTag.getData(), "qrvlLibT", 8), 0);
    EXPECT_EQ(readInt16(longTag, 8), 32);
}

TEST(SerializedDataHeader, ReadsBackWhatWasWritten)
{
    SerializedDataHeader header;
    header.tag = "qrvlTunSD";
    header.dataLength = 384;
    // The value 65535 fills all 16 bits and still reads back as 65535, not -1.
    header.reserved1 = 65535;
    header.reserved3 = 4;
    header.count = -7;
    header.reservedInt = 99;

    const auto block = writeHeader(header);
    juce::MemoryInputStream stream(block, false);
    SerializedDataHeaderReader reader(stream);

    ASSERT_EQ(reader.read(), SerializedDataHeaderReader::success);
    // A successful read consumes exactly the 32 header bytes and nothing more.
    EXPECT_EQ(stream.getPosition(), 32);
    const auto& read = reader.getHeader();
    EXPECT_EQ(read.tag, "qrvlTunS");
    EXPECT_EQ(read.dataLength, 384);
    EXPECT_EQ(read.reserved1, 65535);
    EXPECT_EQ(read.reserved2, 0);
    EXPECT_EQ(read.reserved3, 4);
    EXPECT_EQ(read.count, -7);
    EXPECT_EQ(read.reservedInt, 99);
}

TEST(SerializedDataHeader, NoBytesGiveOneAndAPartialHeaderFails)
{
    // An empty stream gets its own result, noBytes, which is kept apart from the malformedHeader
    // result for a header cut anywhere in bytes 1 to 31.
    juce::MemoryInputStream empty(nullptr, 0, false);
    EXPECT_EQ(SerializedDataHeaderReader(empty).read(), SerializedDataHeaderReader::noBytes);

    auto block = writeHeader({});
    for (size_t size = 1; size < 32; ++size)
    {
        juce::MemoryInputStream partial(block.getData(), size, false);
        EXPECT_EQ(SerializedDataHeaderReader(partial).read(), SerializedDataHeaderReader::malformedHeader)
            << size;
    }
}

TEST(SerializedDataHeader, AHeaderLengthOtherThan32Fails)
{
    for (const juce::int16 length : {0, 31, 33, -1})
    {
        auto block = writeHeader({});
        // This overwrites the length field at bytes 8-9. Any value other than 32 is rejected,
        // including -1, which is stored as 0xFFFF.
        testsupport::writeInt16(block, 8, length);
        juce::MemoryInputStream stream(block, false);
        EXPECT_EQ(SerializedDataHeaderReader(stream).read(), SerializedDataHeaderReader::malformedHeader)
            << length;
    }
}

TEST(SerializedDataHeader, ForeignTagBytesBecomeATextWithoutFailing)
{
    auto block = writeHeader({});
    // These bytes are not valid UTF-8 and contain a zero at index 4. The read still succeeds, and
    // the tag comes out four characters long, with 'a' at index 2.
    const char tag[8] = {'\xC3', '\xFF', 'a', '\x80', 0, 'z', 'z', 'z'};
    std::memcpy(block.getData(), tag, 8);
    juce::MemoryInputStream stream(block, false);
    SerializedDataHeaderReader reader(stream);

    ASSERT_EQ(reader.read(), SerializedDataHeaderReader::success);
    EXPECT_EQ(reader.getHeader().tag.length(), 4);
    EXPECT_EQ(reader.getHeader().tag[2], 'a');
}

TEST(SerializedSectionData, ContainerHeaderCountsSectionsAndTheirBytes)
{
    const auto container = twoSectionContainer();
    const auto& block = container.getBlock();

    ASSERT_EQ(block.getSize(), 32u + (32 + 3) + (32 + 5));
    EXPECT_EQ(std::memcmp(block.getData(), "outer\0\0\0", 8), 0);
    // The outer data length covers both sections' headers and bytes, (32+3)+(32+5) = 72, and it
    // excludes the outer header itself.
    EXPECT_EQ(readInt32(block, 10), (32 + 3) + (32 + 5));
    EXPECT_EQ(readInt16(block, 14), 7);
    EXPECT_EQ(readInt16(block, 16), 8);
    EXPECT_EQ(readInt16(block, 18), 9);
    EXPECT_EQ(readInt32(block, 20), 2);

    // First section: header with count 1, then its bytes.
    EXPECT_EQ(std::memcmp(static_cast<const char*>(block.getData()) + 32, "first\0\0\0", 8), 0);
    EXPECT_EQ(readInt32(block, 32 + 10), 3);
    EXPECT_EQ(readInt16(block, 32 + 14), 1);
    EXPECT_EQ(readInt32(block, 32 + 20), 1);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(block.getData()) + 64, "abc", 3), 0);
    // The second section's header starts at 67 (32+32+3), so 77 is its data length field, which
    // holds 5.
    EXPECT_EQ(readInt32(block, 67 + 10), 5);
}

TEST(SerializedSectionData, ReaderReturnsTheSectionsInOrderWithCopiesOfTheirBytes)
{
    const auto container = twoSectionContainer();
    SerializedSectionDataReader reader(container);
    ASSERT_TRUE(reader.read());

    EXPECT_EQ(reader.getTag(), "outer");
    EXPECT_EQ(reader.getReserved1(), 7);
    EXPECT_EQ(reader.getReserved2(), 8);
    EXPECT_EQ(reader.getReserved3(), 9);
    const auto& sections = reader.getSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].tag, "first");
    EXPECT_EQ(sections[0].reserved1, 1);
    EXPECT_EQ(sections[0].reserved3, 3);
    EXPECT_EQ(sections[0].data, bytesOf("abc"));
    EXPECT_EQ(sections[1].tag, "second");
    EXPECT_EQ(sections[1].data, bytesOf("defgh"));
}

TEST(SerializedSectionData, AContainerCanFollowOtherBytesInTheSameBlock)
{
    SerializedData container;
    // The writer appends after the bytes already in the block, so the outer header starts at 4 and
    // its count lies at 4+20.
    container.getBlock().append("lead", 4);
    SerializedSectionDataWriter writer(container);
    writer.addSection("s", bytesOf("x"));
    writer.finish("c");

    EXPECT_EQ(container.getSize(), 4u + 32 + 32 + 1);
    EXPECT_EQ(std::memcmp(container.getData(), "lead", 4), 0);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(container.getData()) + 4, "c\0", 2), 0);
    EXPECT_EQ(readInt32(container.getBlock(), 4 + 20), 1);
}

TEST(SerializedSectionData, CountZeroReadsAsAContainerWithoutSections)
{
    SerializedData container;
    // Finishing with no sections writes only the 32-byte outer header, which has a count of zero.
    SerializedSectionDataWriter(container).finish("qrvlProg");
    ASSERT_EQ(container.getSize(), 32u);

    SerializedSectionDataReader reader(container);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getTag(), "qrvlProg");
    EXPECT_TRUE(reader.getSections().empty());
}

TEST(SerializedSectionData, ANegativeCountReadsAsNoSections)
{
    auto container = twoSectionContainer();
    // This overwrites the outer count at byte 20. A negative count is read as zero sections
    // instead of failing the read.
    testsupport::writeInt32(container.getBlock(), 20, -3);

    SerializedSectionDataReader reader(container);
    ASSERT_TRUE(reader.read());
    EXPECT_TRUE(reader.getSections().empty());
}

TEST(SerializedSectionData, EveryTruncationFailsToRead)
{
    const auto container = twoSectionContainer();
    // Every prefix fails to read, from 0 up to 103 of the 104 bytes, whether the cut falls inside
    // a header or inside a section's data.
    for (size_t size = 0; size < container.getSize(); ++size)
    {
        const SerializedData truncated(container.getData(), size);
        SerializedSectionDataReader reader(truncated);
        EXPECT_FALSE(reader.read()) << "cut after " << size << " bytes";
    }
}

TEST(SerializedSectionData, AReaderOutlivesTheBytesItRead)
{
    // The container is held on the heap so that it can be destroyed while the reader lives; the
    // sections must hold their own copies of the bytes.
    auto container = std::make_unique<SerializedData>(twoSectionContainer());
    SerializedSectionDataReader reader(*container);
    ASSERT_TRUE(reader.read());
    container.reset();

    EXPECT_EQ(reader.getSections()[1].data, bytesOf("defgh"));
}

// One damaged field: the byte offset in the twoSectionContainer block and the int32 written there.
struct Damage
{
    const char* description;
    size_t offset;
    juce::int32 value;
};

// Lets gtest print the row's description in failure messages.
void PrintTo(const Damage& row, std::ostream* out)
{
    *out << row.description;
}

class DamagedContainer : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedContainer, FailsToReadWithoutReachingPastTheBytes)
{
    auto container = twoSectionContainer();
    // For example, writing 40 at offset 42 makes the first section claim bytes 64..103. Those are
    // all the bytes that remain, so the count of 2 finds no room for the second section's header
    // and the read must fail.
    testsupport::writeInt32(container.getBlock(), GetParam().offset, GetParam().value);

    SerializedSectionDataReader reader(container);
    EXPECT_FALSE(reader.read());
}

// Offsets: container data length 10, count 20; first section data length 42, second 77.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DamagedContainer,
    testing::Values(Damage{"container length negative", 10, -1},
                    Damage{"container length past the end", 10, 1000},
                    Damage{"container length huge", 10, std::numeric_limits<juce::int32>::max()},
                    Damage{"container length most negative", 10, std::numeric_limits<juce::int32>::min()},
                    Damage{"count larger than the sections", 20, 3},
                    Damage{"count huge", 20, std::numeric_limits<juce::int32>::max()},
                    Damage{"section length negative", 42, -1},
                    Damage{"section length most negative", 42, std::numeric_limits<juce::int32>::min()},
                    Damage{"section length huge", 42, std::numeric_limits<juce::int32>::max()},
                    Damage{"section length one too many", 77, 6},
                    Damage{"section length reaching into the next", 42, 40}),
    [](const testing::TestParamInfo<Damage>& row)
    { return juce::String(row.param.description).replaceCharacter(' ', '_').toStdString(); });
