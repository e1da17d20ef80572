/*
 * Tests how MidiMessageAnalyzer classifies raw SysEx messages and decodes their payloads. Most
 * cases are built with familyMessage, which takes the fixed family header, and then altered one
 * byte or one length at a time with withByte and resized. A parameterized table checks kind,
 * number and requested indices for every case, and that rejected messages carry no payload.
 * Separate tests check the payload bytes of each dump kind, including 7-bit unpacking and masking,
 * and a round trip through SysExGenerator.
 */
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "support/RecordingMidiListener.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;
using namespace p40716_midi;
using testsupport::toBytes;

// The family code every helper and case uses unless a test passes another one.
constexpr int kAnalyzerFamily = 0x0144;

// A message of the family: header on channel 0, function, parameters, padded with zeros to
// length - 1 bytes, then 0xF7.
Bytes familyMessage(juce::uint8 function, Bytes parameters, size_t length = 0)
{
    Bytes message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, function};
    // Appended one by one: gcc 12 at -O2 and above misreads a range insert here as out of bounds.
    for (auto parameter : parameters)
        message.push_back(parameter);
    // resize also truncates if the header and parameters are already longer than length - 1.
    if (length > 0)
        message.resize(length - 1, 0x00);
    message.push_back(0xF7);
    return message;
}

AnalyzedInformation analyze(const Bytes& message, int family = kAnalyzerFamily)
{
    // Every case goes through a newly built analyzer for the given family, so results do not
    // depend on any earlier message.
    return MidiMessageAnalyzer(family).analyze(
        CVTRMidiMessage(message.data(), static_cast<juce::uint32>(message.size())));
}

// Expected results for one table row. number, scaleIndex and octIndex default to 0, which is also
// what the analyzer must report when a kind does not use them.
struct MessageKindCase
{
    const char* name;
    Bytes message;
    int kind;
    int number = 0;
    int scaleIndex = 0;
    int octIndex = 0;
};

// Makes gtest print the case name instead of raw struct bytes when a row fails.
void PrintTo(const MessageKindCase& c, std::ostream* os)
{
    *os << c.name;
}

class MidiMessageAnalyzerKinds : public testing::TestWithParam<MessageKindCase>
{
};

TEST_P(MidiMessageAnalyzerKinds, ClassifiesTheMessage)
{
    const auto information = analyze(GetParam().message);
    EXPECT_EQ(information.kind, GetParam().kind);
    EXPECT_EQ(information.number, GetParam().number);
    EXPECT_EQ(information.requestedScaleIndex, GetParam().scaleIndex);
    EXPECT_EQ(information.requestedOctIndex, GetParam().octIndex);
    // Unknown and Broken results must carry an empty payload, so callers never see partial data.
    if (information.kind == Broken || information.kind == Unknown)
    {
        EXPECT_EQ(information.payload.getSize(), 0u);
    }
}

const Bytes identityReply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x44, 0x01,
                          0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xF7};

// Cuts or zero-pads the message to length bytes, with 0xF7 as the last byte. For example, 14 drops
// one byte of the identity reply and 16 adds a zero before the 0xF7.
Bytes resized(Bytes message, size_t length)
{
    message.resize(length - 1);
    message.push_back(0xF7);
    return message;
}

// Overwrites one byte so that a case differs from a valid message in exactly one place.
Bytes withByte(Bytes message, size_t offset, juce::uint8 value)
{
    message[offset] = value;
    return message;
}

// The case names become the test names through the lambda at the end, so each name must be unique
// and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, MidiMessageAnalyzerKinds,
    testing::Values(
        MessageKindCase{"IdentityReply", identityReply, IdentityReply},
        MessageKindCase{"IdentityReply14", resized(identityReply, 14), Unknown},
        MessageKindCase{"IdentityReply16", resized(identityReply, 16), Unknown},
        MessageKindCase{"IdentityRequestIsNoReply", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, Unknown},
        MessageKindCase{"IdentityWrongSubId", withByte(identityReply, 4, 0x01), Unknown},
        MessageKindCase{"CurrentProgramRequest", familyMessage(0x10, {}), CurrentProgramDumpRequest},
        MessageKindCase{"DataDumpRequest", familyMessage(0x0E, {}), DataDumpRequest},
        MessageKindCase{"ScaleRequest5", familyMessage(0x14, {0x05}), TuneScaleDumpRequest, 0, 5, 0},
        MessageKindCase{"ScaleRequest6", familyMessage(0x14, {0x06}), Unknown},
        MessageKindCase{"OctaveRequest0", familyMessage(0x15, {0x00}), TuneOctDumpRequest, 0, 0, 0},
        MessageKindCase{"OctaveRequest3", familyMessage(0x15, {0x03}), TuneOctDumpRequest, 0, 0, 3},
        MessageKindCase{"OctaveRequest6", familyMessage(0x15, {0x06}), Unknown},
        MessageKindCase{"ProgramRequest100", familyMessage(0x1C, {0x64, 0x00}), ProgramDumpRequest, 100},
        MessageKindCase{"ProgramRequest200", familyMessage(0x1C, {0x48, 0x01}), ProgramDumpRequest, 200},
        MessageKindCase{"ProgramRequestWithoutItsNumber", familyMessage(0x1C, {}), Unknown},
        MessageKindCase{"Ack", familyMessage(0x23, {}), Ack},
        MessageKindCase{"Nak", familyMessage(0x24, {}), Nak},
        MessageKindCase{"Reply26", familyMessage(0x26, {}), Reply26},
        MessageKindCase{"FunctionMaskedTo7Bits", familyMessage(0xA3, {}), Ack},
        MessageKindCase{"UnknownFunction", familyMessage(0x30, {}), Unknown},
        MessageKindCase{"AckOnChannel5", withByte(familyMessage(0x23, {}), 2, 0x35), Ack},
        MessageKindCase{"OtherFamily", withByte(familyMessage(0x23, {}), 5, 0x45), Unknown},
        MessageKindCase{"OtherFamilyDump", withByte(familyMessage(0x4C, {}, 522), 5, 0x45), Unknown},
        MessageKindCase{"NotAChannelMessage", withByte(familyMessage(0x23, {}), 2, 0x20), Unknown},
        MessageKindCase{"OtherMaker", withByte(familyMessage(0x23, {}), 1, 0x41), Unknown},
        MessageKindCase{"TooShortForTheFamily", {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0xF7}, Unknown},
        MessageKindCase{"OneByte", {0xF0}, Unknown}, MessageKindCase{"Empty", {}, Unknown},
        MessageKindCase{"CurrentProgramDump519", familyMessage(0x40, {}, 519), Broken},
        MessageKindCase{"CurrentProgramDump520", familyMessage(0x40, {}, 520), CurrentProgramDump},
        MessageKindCase{"ProgramDump521", familyMessage(0x4C, {0x39, 0x00}, 521), Broken},
        MessageKindCase{"ProgramDump522", familyMessage(0x4C, {0x39, 0x00}, 522), ProgramDump, 57},
        MessageKindCase{"ScaleDump391", familyMessage(0x44, {0x02}, 391), Broken},
        // One byte short, the closing 0xF7 would be taken for the last note's byte.
        MessageKindCase{"ScaleDump392", familyMessage(0x44, {0x02}, 392), Broken},
        MessageKindCase{"ScaleDump393", familyMessage(0x44, {0x02}, 393), TuneScaleDump, 2},
        MessageKindCase{"ScaleDump393Current", familyMessage(0x44, {0x7F}, 393), TuneScaleDump, 0x7F},
        MessageKindCase{"OctaveDump43", familyMessage(0x45, {0x01}, 43), Broken},
        MessageKindCase{"OctaveDump44", familyMessage(0x45, {0x01}, 44), Broken},
        MessageKindCase{"OctaveDump45", familyMessage(0x45, {0x01}, 45), TuneOctDump, 1},
        MessageKindCase{"DataDump117", familyMessage(0x51, {}, 117), Broken},
        MessageKindCase{"DataDump118", familyMessage(0x51, {}, 118), DataDump}),
    [](const testing::TestParamInfo<MessageKindCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MidiMessageAnalyzer, KeepsTheWholeIdentityReplyAsPayload)
{
    EXPECT_EQ(toBytes(analyze(identityReply).payload), identityReply);
}

TEST(MidiMessageAnalyzer, MatchesNoFamilyWithFamilyCodeMinusOne)
{
    EXPECT_EQ(analyze(familyMessage(0x23, {}), -1).kind, Unknown);
    // Setting both family bytes to 0x7F still does not make family -1 match anything.
    EXPECT_EQ(analyze(withByte(withByte(familyMessage(0x23, {}), 4, 0x7F), 5, 0x7F), -1).kind, Unknown);
}

// 64 groups of 8 bytes fill offsets 7 to 518, which is 7 + 512 = 519 bytes. Each group unpacks to
// 7 bytes, giving 64 × 7 = 448. Group g starts at payload index 7g, so group 63 starts at 441 and
// its last byte 6 lands at 447.
TEST(MidiMessageAnalyzer, DecodesTheCurrentProgramFromOffsets7To518Only)
{
    // Packed group g: 01 g 01 02 03 04 05 06, which unpacks to 0x80 + g, 1, 2, 3, 4, 5, 6.
    Bytes message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x40};
    for (int group = 0; group < 64; ++group)
        message.insert(message.end(),
                       {0x01, static_cast<juce::uint8>(group), 0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
    // Ends the message without 0xF7: the 520th byte is not checked.
    message.push_back(0x55); // offset 519 is not looked at
    ASSERT_EQ(message.size(), 520u);

    const auto information = analyze(message);
    ASSERT_EQ(information.kind, CurrentProgramDump);
    const Bytes payload = toBytes(information.payload);
    ASSERT_EQ(payload.size(), 448u);
    // Group 0 gives 0x80, 1 to 6, and the next byte is 0x81, the first byte of group 1.
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 8), (Bytes{0x80, 1, 2, 3, 4, 5, 6, 0x81}));
    EXPECT_EQ(payload[441], 0x80 + 63);
    EXPECT_EQ(payload[447], 6);
}

// Notes sit at offsets 8 to 391, which is 384 bytes. Each note is masked to 7 bits, so 0xFF reads
// as 0x7F and 0x81 as 0x01.
TEST(MidiMessageAnalyzer, MasksTheBytesOfAScaleDump)
{
    Bytes message = familyMessage(0x44, {0x03}, 393);
    message[8] = 0xFF;
    message[391] = 0x81;
    const auto information = analyze(message);
    ASSERT_EQ(information.kind, TuneScaleDump);
    const Bytes payload = toBytes(information.payload);
    ASSERT_EQ(payload.size(), 384u);
    EXPECT_EQ(payload.front(), 0x7F);
    EXPECT_EQ(payload.back(), 0x01);
}

// 36 bytes at offsets 8 to 43, after the index at offset 7, then 0xF7 at 44, for 45 bytes in all.
TEST(MidiMessageAnalyzer, TakesTheOctaveImageFromOffsets8To43)
{
    Bytes message = familyMessage(0x45, {0x7F}, 45);
    message[8] = 0x11;
    message[43] = 0x22;
    const auto information = analyze(message);
    ASSERT_EQ(information.kind, TuneOctDump);
    EXPECT_EQ(information.number, 0x7F);
    const Bytes payload = toBytes(information.payload);
    ASSERT_EQ(payload.size(), 36u);
    EXPECT_EQ(payload.front(), 0x11);
    EXPECT_EQ(payload.back(), 0x22);
}

TEST(MidiMessageAnalyzer, ReadsBackWhatTheGeneratorWrote)
{
    p40716_data::ProgramData::Image image;
    // Every byte value from 255 downward is used, so bytes with the top bit set go through the
    // generator's packing and the analyzer's unpacking.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8>(255 - i);
    p40716_data::ProgramData program;
    program.setImage(image);
    const SysExGenerator generator(7, kAnalyzerFamily);

    const auto dump = analyze(toBytes(generator.createProgramDump(99, program)));
    EXPECT_EQ(dump.kind, ProgramDump);
    EXPECT_EQ(dump.number, 99);
    EXPECT_EQ(toBytes(dump.payload), Bytes(image.begin(), image.end()));

    const auto current = analyze(toBytes(generator.createCurrentProgramDump(program)));
    EXPECT_EQ(current.kind, CurrentProgramDump);
    EXPECT_EQ(toBytes(current.payload), Bytes(image.begin(), image.end()));

    p40716_data::TuneScaleData scale;
    scale.setSemitone(10, 0x33);
    const auto scaleDump = analyze(toBytes(generator.createTuneScaleDump(4, scale)));
    EXPECT_EQ(scaleDump.kind, TuneScaleDump);
    EXPECT_EQ(scaleDump.number, 4);
    EXPECT_EQ(toBytes(scaleDump.payload), Bytes(scale.getNotes().begin(), scale.getNotes().end()));

    EXPECT_EQ(analyze(toBytes(generator.createTuneScaleDumpRequest(5))).requestedScaleIndex, 5);
    EXPECT_EQ(analyze(toBytes(generator.createTuneOctDumpRequest(4))).requestedOctIndex, 4);
}

TEST(MidiMessageAnalyzer, GivesOneSharedDefaultForUnrecognisedMessages)
{
    // Returned by reference. The address check shows that every call hands out the same object.
    const auto& unrecognised = AnalyzedInformation::unrecognised();
    EXPECT_EQ(unrecognised.kind, Unknown);
    EXPECT_EQ(unrecognised.number, 0);
    EXPECT_EQ(unrecognised.payload.getSize(), 0u);
    EXPECT_EQ(&unrecognised, &AnalyzedInformation::unrecognised());
}
} // namespace
