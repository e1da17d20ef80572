/*
 * Checks the packing of 8-bit data into 7-bit MIDI bytes, where each group of up to seven data
 * bytes is led by one byte holding their top bits and the bytes after it carry their low seven
 * bits. The local encode and decode helpers size their buffers from the lengths and prefill them,
 * so any byte the codec skips shows up in a comparison.
 */
#include "midi/SevenBitCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

struct LengthCase
{
    int dataBytes;
    int packedBytes;
};

void PrintTo(const LengthCase& row, std::ostream* out)
{
    *out << row.dataBytes << " data bytes";
}

class SevenBitEncodedLength : public testing::TestWithParam<LengthCase>
{
};

TEST_P(SevenBitEncodedLength, CountsOneHighBitByteForEveryGroupOfSeven)
{
    EXPECT_EQ(midi::encodedLength(GetParam().dataBytes), GetParam().packedBytes);
}

// The packed length is n plus one per started group of seven: 8 gives 8 + 2 = 10, 96 gives 96 + 14
// = 110, and 448 gives 448 + 64 = 512.
INSTANTIATE_TEST_SUITE_P(Lengths, SevenBitEncodedLength,
                         testing::Values(LengthCase{0, 0}, LengthCase{1, 2}, LengthCase{6, 7},
                                         LengthCase{7, 8}, LengthCase{8, 10}, LengthCase{14, 16},
                                         LengthCase{36, 42}, LengthCase{96, 110}, LengthCase{448, 512}));

Bytes encode(const Bytes& data)
{
    // Prefilled with 0xEE, a value no test expects, so a byte left unwritten fails the comparison.
    Bytes packed(static_cast<size_t>(midi::encodedLength(static_cast<int>(data.size()))), 0xEE);
    midi::encode7Bit(data.data(), static_cast<int>(data.size()), packed.data());
    return packed;
}

Bytes decode(const Bytes& packed, int n)
{
    Bytes data(static_cast<size_t>(n), 0xEE);
    midi::decode7Bit(packed.data(), n, data.data());
    return data;
}

TEST(SevenBitCodec, PacksTheTopBitsIntoALeadingByte)
{
    // The top bits of bytes 0 and 2 set bits 0 and 2 of the leading byte, giving 1 + 4 = 0x05, and
    // 0xFF keeps only 0x7F.
    EXPECT_EQ(encode({0x80, 0x01, 0xFF}), (Bytes{0x05, 0x00, 0x01, 0x7F}));
}

TEST(SevenBitCodec, StartsASecondGroupAfterSevenBytes)
{
    const Bytes data{0x81, 0x02, 0x83, 0x04, 0x85, 0x06, 0x87, 0xC8};
    // Bits 0, 2, 4 and 6 give 0x55 for the first seven bytes, and the eighth byte, 0xC8, opens a
    // new group as 0x01 then 0x48.
    EXPECT_EQ(encode(data), (Bytes{0x55, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x01, 0x48}));
    EXPECT_EQ(decode({0x55, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x01, 0x48}, 8), data);
}

TEST(SevenBitCodec, WritesNothingForEmptyInput)
{
    juce::uint8 untouched = 0xEE;
    // With a count of zero neither call touches its pointers, so null sources are accepted and the
    // output byte keeps 0xEE.
    midi::encode7Bit(nullptr, 0, &untouched);
    midi::decode7Bit(nullptr, 0, &untouched);
    EXPECT_EQ(untouched, 0xEE);
}

TEST(SevenBitCodec, UnpacksWhatItPacked)
{
    Bytes image(448);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8>(i * 37 + 11);
    const Bytes packed = encode(image);
    ASSERT_EQ(packed.size(), 512u);
    for (auto byte : packed)
        EXPECT_LT(byte, 0x80);
    EXPECT_EQ(decode(packed, 448), image);
}

TEST(SevenBitCodec, DoesNotMaskDataBytesWhenUnpacking)
{
    // The leading byte is zero, yet 0x81 comes out as 0x81, so the decoder keeps a packed byte's
    // own top bit rather than clearing it.
    EXPECT_EQ(decode({0x00, 0x81, 0x7F}, 2), (Bytes{0x81, 0x7F}));
}
} // namespace
