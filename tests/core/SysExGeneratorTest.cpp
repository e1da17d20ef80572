/*
 * Checks byte for byte the system exclusive messages that SysExGenerator builds from a channel and
 * a family value. Short requests and acknowledgements are table driven, each case pairing one
 * generator call with its exact bytes. Longer dumps are checked for their header, their size, how
 * the payload is packed or masked to 7 bits, and the closing 0xF7. The channel goes into the low
 * four bits of byte 2 and the family into bytes 4 and 5. Every part is masked so that no data byte
 * reaches 0x80, which the last test checks with extreme arguments.
 */
#include "midi/p40716/SysExGenerator.h"
#include "support/RecordingMidiListener.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Bytes = std::vector<juce::uint8>;
using p40716_midi::SysExGenerator;
using testsupport::toBytes;

// Family value that appears as 0x01 and 0x44 at bytes 4 and 5 of every message below except the
// identity request.
constexpr int kGeneratorFamily = 0x0144;

// The identity request is fixed: channel 5 leaves no trace in its six bytes.
TEST(SysExGenerator, BuildsTheUniversalIdentityRequestOnAnyChannel)
{
    EXPECT_EQ(toBytes(SysExGenerator(5, kGeneratorFamily).createIdentityRequest()),
              (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
}

struct ShortMessageCase
{
    const char* name;
    int channel;
    // The generator call under test, held as a function so one table can cover requests with and
    // without arguments.
    std::function<juce::MemoryBlock(const SysExGenerator&)> create;
    Bytes expected;
};

void PrintTo(const ShortMessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class SysExGeneratorShortMessages : public testing::TestWithParam<ShortMessageCase>
{
};

// Builds a generator for the case's channel with the shared family, then compares the whole
// message.
TEST_P(SysExGeneratorShortMessages, AreByteExact)
{
    const SysExGenerator generator(GetParam().channel, kGeneratorFamily);
    EXPECT_EQ(toBytes(GetParam().create(generator)), GetParam().expected);
}

// Program numbers go out as their low 7 bits and then the next 7: 200 = 1 * 128 + 0x48 gives 0x48
// 0x01, and 0x4005 keeps only 0x05 and 0x00. Scale and octave indexes keep their low 7 bits (0x83
// gives 0x03), and channel 0x1F shows as 0x3F.
INSTANTIATE_TEST_SUITE_P(
    Requests, SysExGeneratorShortMessages,
    testing::Values(ShortMessageCase{"CurrentProgramRequest",
                                     0,
                                     [](auto& g) { return g.createCurrentProgramDumpRequest(); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x10, 0xF7}},
                    ShortMessageCase{"ProgramRequest100",
                                     0,
                                     [](auto& g) { return g.createProgramDumpRequest(100); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x1C, 0x64, 0x00, 0xF7}},
                    ShortMessageCase{"ProgramRequest200",
                                     0,
                                     [](auto& g) { return g.createProgramDumpRequest(200); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x1C, 0x48, 0x01, 0xF7}},
                    ShortMessageCase{"ProgramRequestMasked",
                                     0,
                                     [](auto& g) { return g.createProgramDumpRequest(0x4005); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x1C, 0x05, 0x00, 0xF7}},
                    ShortMessageCase{"ProgramRequestChannel9",
                                     9,
                                     [](auto& g) { return g.createProgramDumpRequest(0); },
                                     {0xF0, 0x42, 0x39, 0x00, 0x01, 0x44, 0x1C, 0x00, 0x00, 0xF7}},
                    ShortMessageCase{"ScaleRequestChannelMasked",
                                     0x1F,
                                     [](auto& g) { return g.createTuneScaleDumpRequest(3); },
                                     {0xF0, 0x42, 0x3F, 0x00, 0x01, 0x44, 0x14, 0x03, 0xF7}},
                    ShortMessageCase{"ScaleRequestIndexMasked",
                                     0,
                                     [](auto& g) { return g.createTuneScaleDumpRequest(0x83); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x14, 0x03, 0xF7}},
                    ShortMessageCase{"OctaveRequest",
                                     2,
                                     [](auto& g) { return g.createTuneOctDumpRequest(5); },
                                     {0xF0, 0x42, 0x32, 0x00, 0x01, 0x44, 0x15, 0x05, 0xF7}},
                    ShortMessageCase{"DataDumpRequest",
                                     0,
                                     [](auto& g) { return g.createDataDumpRequest(); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x0E, 0xF7}},
                    ShortMessageCase{"Ack",
                                     15,
                                     [](auto& g) { return g.createAck(); },
                                     {0xF0, 0x42, 0x3F, 0x00, 0x01, 0x44, 0x23, 0xF7}},
                    ShortMessageCase{"Nak",
                                     0,
                                     [](auto& g) { return g.createNak(); },
                                     {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x24, 0xF7}}),
    [](const testing::TestParamInfo<ShortMessageCase>& caseInfo)
    { return std::string(caseInfo.param.name); });

// Family 0xFFFF gives 0x7F in both family bytes.
TEST(SysExGenerator, MasksTheFamilyBytes)
{
    EXPECT_EQ(toBytes(SysExGenerator(0, 0xFFFF).createCurrentProgramDumpRequest()),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x7F, 0x7F, 0x10, 0xF7}));
}

// Image byte 7g is 0x80 + g, bytes 7g+1 to 7g+6 are 1 to 6: group g packs to 01 g 01 02 03 04 05 06.
p40716_data::ProgramData groupNumberedProgram()
{
    // Value-initialised, so every byte starts at zero before the loop writes all 448.
    p40716_data::ProgramData::Image image{};
    for (int i = 0; i < 448; ++i)
        image[static_cast<size_t>(i)] = static_cast<juce::uint8>(i % 7 == 0 ? 0x80 + i / 7 : i % 7);
    p40716_data::ProgramData program;
    program.setImage(image);
    return program;
}

// Each 7-byte group of the image must pack to a leading 0x01, since only its first byte had bit 7
// set, followed by the seven bytes with bit 7 cleared, so 0x80 + g becomes g.
void expectGroupNumberedPacking(const Bytes& message, size_t offset)
{
    for (int group = 0; group < 64; ++group)
    {
        const Bytes expected{0x01, static_cast<juce::uint8>(group), 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
        const auto start = message.begin() + static_cast<long>(offset) + group * 8;
        EXPECT_EQ(Bytes(start, start + 8), expected) << "group " << group;
    }
}

// 520 bytes = 7 header bytes + 64 groups * 8 + the closing 0xF7; channel 3 shows as 0x33.
TEST(SysExGenerator, BuildsTheCurrentProgramDumpWithThePackedImage)
{
    const Bytes message =
        toBytes(SysExGenerator(3, kGeneratorFamily).createCurrentProgramDump(groupNumberedProgram()));
    ASSERT_EQ(message.size(), 520u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 7), (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x44, 0x40}));
    expectGroupNumberedPacking(message, 7);
    EXPECT_EQ(message[519], 0xF7);
}

// Same packing after a 9 byte header that carries program 200 as 0x48 0x01, so the length is 9 +
// 512 + 1 = 522.
TEST(SysExGenerator, BuildsTheProgramDumpWithItsNumber)
{
    const Bytes message =
        toBytes(SysExGenerator(0, kGeneratorFamily).createProgramDump(200, groupNumberedProgram()));
    ASSERT_EQ(message.size(), 522u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 9),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x4C, 0x48, 0x01}));
    expectGroupNumberedPacking(message, 9);
    EXPECT_EQ(message[521], 0xF7);
}

// Notes 0 to 383 go out unpacked after an 8 byte header that ends in scale index 2, each masked to
// 7 bits, so the length is 8 + 384 + 1 = 393.
TEST(SysExGenerator, BuildsTheUserScaleDumpWithMaskedUnpackedBytes)
{
    Bytes notes(384);
    for (size_t i = 0; i < notes.size(); ++i)
        notes[i] = static_cast<juce::uint8>(i);
    p40716_data::TuneScaleData scale;
    scale.setNotes(notes.data(), notes.size());

    const Bytes message = toBytes(SysExGenerator(0, kGeneratorFamily).createTuneScaleDump(2, scale));
    ASSERT_EQ(message.size(), 393u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 8),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x44, 0x02}));
    EXPECT_EQ(message[8], 0x00);
    EXPECT_EQ(message[8 + 0x7F], 0x7F);
    EXPECT_EQ(message[8 + 0x80], 0x00); // 0x80 & 0x7F
    EXPECT_EQ(message[8 + 0x85], 0x05); // 0x85 & 0x7F
    EXPECT_EQ(message[8 + 383], 0x7F);  // 383 = 0x17F
    EXPECT_EQ(message[392], 0xF7);

    // The current scale dump keeps the same length and has 0x7F where the index was.
    const Bytes current = toBytes(SysExGenerator(0, kGeneratorFamily).createCurrentTuneScaleDump(scale));
    ASSERT_EQ(current.size(), 393u);
    EXPECT_EQ(current[7], 0x7F);
}

// 36 notes go out unpacked after 8 header bytes: 0xFF is masked to 0x7F at byte 8, the last note
// 0x12 sits at byte 43, and the message is 45 bytes long.
TEST(SysExGenerator, BuildsTheUserOctaveDump)
{
    Bytes notes(36, 0x00);
    notes[0] = 0xFF;
    notes[35] = 0x12;
    p40716_data::TuneOctData octave;
    octave.setNotes(notes.data(), notes.size());

    const Bytes message = toBytes(SysExGenerator(0, kGeneratorFamily).createTuneOctDump(4, octave));
    ASSERT_EQ(message.size(), 45u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 9),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x45, 0x04, 0x7F}));
    EXPECT_EQ(message[43], 0x12);
    EXPECT_EQ(message[44], 0xF7);

    // The current octave dump also has 0x7F in place of the index.
    EXPECT_EQ(toBytes(SysExGenerator(0, kGeneratorFamily).createCurrentTuneOctDump(octave))[7], 0x7F);
}

// A 96 byte data block gives a 118 byte message that starts with the 9 bytes shown.
TEST(SysExGenerator, BuildsTheDataDump)
{
    Bytes data(96, 0x00);
    data[0] = 0x80;
    const Bytes message = toBytes(
        SysExGenerator(0, kGeneratorFamily).createDataDump(juce::MemoryBlock(data.data(), data.size())));
    ASSERT_EQ(message.size(), 118u);
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 9),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x51, 0x01, 0x00}));
    EXPECT_EQ(message[117], 0xF7);
}

// Uses an all-0xFF image, the largest int as channel, -1 as family and -1 as number, and requires
// every byte between the framing bytes to stay below 0x80.
TEST(SysExGenerator, NeverWritesADataByteWithBitSeven)
{
    p40716_data::ProgramData program;
    p40716_data::ProgramData::Image image;
    image.fill(0xFF);
    program.setImage(image);
    const SysExGenerator generator(0x7FFFFFFF, -1);
    for (const auto& block :
         {generator.createProgramDump(-1, program), generator.createCurrentProgramDump(program),
          generator.createTuneScaleDumpRequest(-1), generator.createProgramDumpRequest(-1)})
    {
        const Bytes message = toBytes(block);
        // Skips the first and last bytes, which are the 0xF0 and 0xF7 that open and close each
        // message.
        for (size_t i = 1; i + 1 < message.size(); ++i)
            EXPECT_LT(message[i], 0x80) << "offset " << i;
    }
}
} // namespace
