/*
 * Checks the table of program parameters in group 0 and the generic reader that pulls a value out
 * of an image by offset, byte count, bit offset, width and sign. It also checks the functions that
 * turn a value into display text. A parameter is looked up by group and row, read from an image,
 * then clamped to its minimum and maximum before it is named. The name and lookup table depend on
 * the parameter kind: a character, a wave, a slider assignment or a scale set. Unfilled rows and
 * groups return no descriptor, and bytes past the image read as zero.
 */
#include "data/p40716/ProgramParameters.h"

#include <gtest/gtest.h>

#include <map>

using p40716_data::ParameterDescriptor;
using p40716_data::ParameterKind;
using p40716_data::ProgramData;
using p40716_data::ProgramParameters;

namespace
{
// The helper fails the current test when the row is missing, but still returns a default
// descriptor so the caller can go on.
ParameterDescriptor row(int index)
{
    const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup, index);
    EXPECT_TRUE(descriptor.has_value()) << "row " << index;
    return descriptor.value_or(ParameterDescriptor{});
}

// Starts from an all-zero image and sets only the listed offsets, so any other byte the reader
// touches contributes zero.
juce::int16 readFrom(std::initializer_list<std::pair<int, juce::uint8>> bytes,
                     const ParameterDescriptor& descriptor)
{
    ProgramData::Image image{};
    for (const auto& [offset, value] : bytes)
        image[static_cast<size_t>(offset)] = value;
    return ProgramParameters::readParameter(image, descriptor);
}
} // namespace

struct ExpectedRow
{
    int row;
    const char* name;
    const char* shortName;
    int minimum;
    int maximum;
    int offset;
    int bitWidth;
    ParameterKind kind;
};

void PrintTo(const ExpectedRow& row, std::ostream* out)
{
    *out << "row " << row.row << " " << row.name;
}

class ProgramParameterTable : public testing::TestWithParam<ExpectedRow>
{
};

// All 16 rows share one byte, bit offset 0, default 0 and no sign. The layout field is 2 for
// character rows and 3 for the others.
TEST_P(ProgramParameterTable, DescribesTheRow)
{
    const auto& expected = GetParam();
    const auto descriptor = row(expected.row);
    EXPECT_EQ(descriptor.name, expected.name);
    EXPECT_EQ(descriptor.shortName, expected.shortName);
    EXPECT_TRUE(descriptor.unusedText.isEmpty());
    EXPECT_EQ(descriptor.minimum, expected.minimum);
    EXPECT_EQ(descriptor.maximum, expected.maximum);
    EXPECT_EQ(descriptor.defaultValue, 0);
    EXPECT_EQ(descriptor.offset, expected.offset);
    EXPECT_EQ(descriptor.byteCount, 1);
    EXPECT_EQ(descriptor.bitOffset, 0);
    EXPECT_EQ(descriptor.bitWidth, expected.bitWidth);
    EXPECT_FALSE(descriptor.isSigned);
    EXPECT_EQ(descriptor.layout, expected.kind == ParameterKind::character ? 2 : 3);
    EXPECT_EQ(descriptor.kind, expected.kind);
}

// Rows 0 to 11 are the name letters, at offsets 4 to 15 and limited to 32 to 125. Rows 12 to 15
// hold the two waves (two bits each), the slider assignment (0 to 78) and the scale set (0 to
// 139).
INSTANTIATE_TEST_SUITE_P(
    Rows, ProgramParameterTable,
    testing::Values(ExpectedRow{0, "Program Name 1", "", 32, 125, 4, 8, ParameterKind::character},
                    ExpectedRow{5, "Program Name 6", "", 32, 125, 9, 8, ParameterKind::character},
                    ExpectedRow{11, "Program Name 12", "", 32, 125, 15, 8, ParameterKind::character},
                    ExpectedRow{12, "VCO1 Wave", "Wave", 0, 2, 30, 2, ParameterKind::waveName},
                    ExpectedRow{13, "VCO2 Wave", "Wave", 0, 2, 31, 2, ParameterKind::waveName},
                    ExpectedRow{14, "Slider Assign", "Slider", 0, 78, 42, 8,
                                ParameterKind::sliderAssignmentName},
                    ExpectedRow{15, "Scale Set", "Scale", 0, 139, 38, 8, ParameterKind::scaleSetName}));

struct Address
{
    int group;
    int row;
};

void PrintTo(const Address& row, std::ostream* out)
{
    *out << "group " << row.group << " row " << row.row;
}

class MissingParameter : public testing::TestWithParam<Address>
{
};

TEST_P(MissingParameter, AddressesNothing)
{
    // Group 0 holds rows 0 to 15 only, so a row of -1, 16 or 32767 returns no descriptor, and so
    // do groups 1 and -1.
    EXPECT_FALSE(ProgramParameters::findParameter(GetParam().group, GetParam().row).has_value());
}

INSTANTIATE_TEST_SUITE_P(Addresses, MissingParameter,
                         testing::Values(Address{1, 0}, Address{-1, 12}, Address{0, -1}, Address{0, 16},
                                         Address{0, 32767}));

// Reads four rows of the initial image and names each one. Name letters 0 and 11 come out as "I"
// and "m".
TEST(ProgramParameters, InitialProgramShowsSawSawPitchBendAndEqualTemperament)
{
    const auto& image = ProgramData::getInitialImage();
    const auto text = [&image](int index)
    {
        const auto descriptor = row(index);
        return ProgramParameters::parameterText(descriptor,
                                                ProgramParameters::readParameter(image, descriptor));
    };
    EXPECT_EQ(text(ProgramParameters::vco1WaveRow), "SAW");
    EXPECT_EQ(text(ProgramParameters::vco2WaveRow), "SAW");
    EXPECT_EQ(text(ProgramParameters::sliderAssignRow), "PITCH BEND");
    EXPECT_EQ(text(ProgramParameters::scaleSetRow), "Equal Temp");
    EXPECT_EQ(text(0), "I");
    EXPECT_EQ(text(11), "m");
}

// Each VCO's wave comes from its own byte, 30 or 31. The raw read is not clamped, so 0xD0 gives 3
// while 0x3F gives 0. A byte set at 31 does not affect VCO1.
TEST(ProgramParameters, WaveIsTheTopTwoBitsOfItsByte)
{
    const auto vco1 = row(ProgramParameters::vco1WaveRow);
    EXPECT_EQ(readFrom({{30, 0x3F}}, vco1), 0);
    EXPECT_EQ(readFrom({{30, 0x40}}, vco1), 1);
    EXPECT_EQ(readFrom({{30, 0x80}}, vco1), 2);
    EXPECT_EQ(readFrom({{30, 0xD0}}, vco1), 3);
    EXPECT_EQ(readFrom({{31, 0xD0}}, vco1), 0);
    EXPECT_EQ(readFrom({{31, 0x40}}, row(ProgramParameters::vco2WaveRow)), 1);
}

// The raw value 3 is clamped to the maximum of 2 before naming, which is why it shows as SAW.
TEST(ProgramParameters, WaveByteD0ShowsSawAfterClamping)
{
    const auto vco1 = row(ProgramParameters::vco1WaveRow);
    EXPECT_EQ(ProgramParameters::parameterText(vco1, readFrom({{30, 0xD0}}, vco1)), "SAW");
}

// Bytes are joined little-endian, shifted right by bitOffset and masked to bitWidth. Only when
// isSigned is set is the top bit of that width taken as the sign.
TEST(ProgramParameters, ReadsLittleEndianMultiByteSignedValues)
{
    ParameterDescriptor descriptor;
    descriptor.offset = 100;
    descriptor.byteCount = 2;
    descriptor.bitOffset = 4;
    descriptor.bitWidth = 8;
    descriptor.isSigned = true;
    // 0x1F34 >> 4 keeps 0xF3, which is -13 as an 8-bit signed value.
    EXPECT_EQ(readFrom({{100, 0x34}, {101, 0x1F}}, descriptor), -13);

    descriptor.isSigned = false;
    EXPECT_EQ(readFrom({{100, 0x34}, {101, 0x1F}}, descriptor), 0xF3);
}

// Two bytes from offset 447 would run past the 448-byte image, so the whole value reads 0 rather
// than just the last byte. A bit offset of 4 plus a width of 8 needs more than the one byte given,
// so it also reads 0.
TEST(ProgramParameters, BytesOutsideTheImageOrBitsBeyondTheBytesReadAsZero)
{
    ParameterDescriptor pastTheEnd;
    pastTheEnd.offset = 447;
    pastTheEnd.byteCount = 2;
    EXPECT_EQ(readFrom({{447, 0x7F}}, pastTheEnd), 0);

    ParameterDescriptor lastByte;
    lastByte.offset = 447;
    EXPECT_EQ(readFrom({{447, 0x7F}}, lastByte), 0x7F);

    ParameterDescriptor tooWide;
    tooWide.offset = 10;
    tooWide.bitOffset = 4;
    tooWide.bitWidth = 8;
    EXPECT_EQ(readFrom({{10, 0xFF}}, tooWide), 0);
}

struct ValueText
{
    int row;
    int value;
    const char* text;
};

void PrintTo(const ValueText& row, std::ostream* out)
{
    *out << "row " << row.row << " value " << row.value;
}

class ParameterValueText : public testing::TestWithParam<ValueText>
{
};

// parameterText first clamps the value into the descriptor's minimum and maximum, then looks up
// the text for the kind.
TEST_P(ParameterValueText, ClampsThenNamesTheValue)
{
    EXPECT_EQ(ProgramParameters::parameterText(row(GetParam().row), GetParam().value), GetParam().text);
}

// Character values outside 32 to 125 clamp to those ends, so 31, 0 and 126 show as a blank or "}".
// Inside the range the value is shown as its ASCII character.
INSTANTIATE_TEST_SUITE_P(Characters, ParameterValueText,
                         testing::Values(ValueText{0, 65, "A"}, ValueText{3, 32, " "}, ValueText{0, 125, "}"},
                                         ValueText{0, 31, " "}, ValueText{0, 0, " "}, ValueText{0, 126, "}"},
                                         ValueText{0, 255, "}"}));

INSTANTIATE_TEST_SUITE_P(Waves, ParameterValueText,
                         testing::Values(ValueText{12, 0, "SQR"}, ValueText{12, 1, "TRI"},
                                         ValueText{13, 2, "SAW"}, ValueText{13, 3, "SAW"},
                                         ValueText{12, -1, "SQR"}));

// Only 13, 56 and 57 have names here. Other values show as two zero-padded digits, and 79 and 255
// clamp to 78 while -3 clamps to 0.
INSTANTIATE_TEST_SUITE_P(SliderAssignments, ParameterValueText,
                         testing::Values(ValueText{14, 0, "-- 00 --"}, ValueText{14, 7, "-- 07 --"},
                                         ValueText{14, 12, "-- 12 --"}, ValueText{14, 13, "VCO1 PITCH"},
                                         ValueText{14, 38, "-- 38 --"}, ValueText{14, 56, "PITCH BEND"},
                                         ValueText{14, 57, "GATE TIME"}, ValueText{14, 58, "-- 58 --"},
                                         ValueText{14, 78, "-- 78 --"}, ValueText{14, 79, "-- 78 --"},
                                         ValueText{14, 255, "-- 78 --"}, ValueText{14, -3, "-- 00 --"}));

// Scale set 20 shows as "TUNE 21", one above the value and padded to width 3, while 99 and up show
// three digits. User scales start at 128, user octaves at 134, and anything above 139 clamps to
// "UserOctave6".
INSTANTIATE_TEST_SUITE_P(ScaleSets, ParameterValueText,
                         testing::Values(ValueText{15, 0, "Equal Temp"}, ValueText{15, 5, "kirnberger"},
                                         ValueText{15, 19, "AFX006"}, ValueText{15, 20, "TUNE 21"},
                                         ValueText{15, 98, "TUNE 99"}, ValueText{15, 99, "TUNE100"},
                                         ValueText{15, 100, "TUNE101"}, ValueText{15, 127, "TUNE128"},
                                         ValueText{15, 128, "UserScale1"}, ValueText{15, 130, "UserScale3"},
                                         ValueText{15, 133, "UserScale6"}, ValueText{15, 134, "UserOctave1"},
                                         ValueText{15, 139, "UserOctave6"}, ValueText{15, 140, "UserOctave6"},
                                         ValueText{15, 255, "UserOctave6"}));

TEST(ProgramParameters, SliderAssignmentTableHasAHundredTexts)
{
    // Indexes missing from the map, such as 0 to 12, 38 and 41 to 46, are expected in the "-- nn
    // --" form. Values of 100 and up, and negative values, give empty text.
    const std::map<int, juce::String> named = {
        {13, "VCO1 PITCH"},  {14, "VCO1 SHAPE"},   {15, "VCO1 OCTAVE"}, {16, "VCO1 WAVE"},
        {17, "VCO2 PITCH"},  {18, "VCO2 SHAPE"},   {19, "VCO2 OCTAVE"}, {20, "VCO2 WAVE"},
        {21, "VCO1 LEVEL"},  {22, "VCO2 LEVEL"},   {23, "CUTOFF"},      {24, "RESONANCE"},
        {25, "SYNC/RING"},   {26, "ATTACK"},       {27, "DECAY"},       {28, "EG INT"},
        {29, "EG TYPE"},     {30, "EG TARGET"},    {31, "LFO RATE"},    {32, "LFO INT"},
        {33, "LFO TARGET"},  {34, "LFO TYPE"},     {35, "LFO MODE"},    {36, "SEQ TRIG"},
        {37, "DRIVE"},       {39, "SLIDE"},        {40, "PORTAMENTO"},  {47, "VEL TRACK"},
        {48, "KBD TRACK"},   {51, "PROGRAM TUNE"}, {52, "SCALE SET"},   {53, "TUNING KEY"},
        {54, "VCO1 OCTAVE"}, {55, "VCO2 OCTAVE"},  {56, "PITCH BEND"},  {57, "GATE TIME"}};

    for (int index = 0; index < 100; ++index)
    {
        const auto it = named.find(index);
        const auto expected = it != named.end() ? it->second : juce::String::formatted("-- %02d --", index);
        EXPECT_EQ(ProgramParameters::sliderAssignmentName(index), expected) << "index " << index;
    }
    EXPECT_TRUE(ProgramParameters::sliderAssignmentName(100).isEmpty());
    EXPECT_TRUE(ProgramParameters::sliderAssignmentName(-1).isEmpty());
}

// Unlike parameterText, scaleSetName does not clamp, so 140 gives empty text. The loop checks 20
// to 127 as "TUNE" plus index + 1, padded to three characters.
TEST(ProgramParameters, ScaleSetTableNamesEveryValueInUse)
{
    const char* factory[] = {"Equal Temp", "Pure Major",  "Pure Minor",  "Pythagorean", "Werckmeister",
                             "kirnberger", "Slendro",     "Pelog",       "Ionian",      "Dorian",
                             "Aelian",     "Major Penta", "Minor Penta", "Reverse",     "AFX001",
                             "AFX002",     "AFX003",      "AFX004",      "AFX005",      "AFX006"};
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(ProgramParameters::scaleSetName(index), factory[index]);
    for (int index = 20; index < 128; ++index)
        EXPECT_EQ(ProgramParameters::scaleSetName(index), juce::String::formatted("TUNE%3d", index + 1));
    for (int user = 1; user <= 6; ++user)
    {
        EXPECT_EQ(ProgramParameters::scaleSetName(127 + user), "UserScale" + juce::String(user));
        EXPECT_EQ(ProgramParameters::scaleSetName(133 + user), "UserOctave" + juce::String(user));
    }
    EXPECT_TRUE(ProgramParameters::scaleSetName(140).isEmpty());
}
