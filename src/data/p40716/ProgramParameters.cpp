/*
 * Describes the sixteen shown parameters of a program image in a table built once, reads a
 * parameter's bits out of an image, and turns a value into the text the device displays. Rows 0 to
 * 11 are the name characters at offsets 4 to 15, and rows 12 to 15 are the two waves, the slider
 * assignment and the scale set. Callers take a descriptor from findParameter, read the value with
 * readParameter and name it with parameterText.
 */
#include "data/p40716/ProgramParameters.h"

#include <array>

namespace p40716_data
{
namespace
{
constexpr int nameCharacterLayout = 2;
constexpr int valueLayout = 3;

// Each row built here covers one byte, and its field starts at that byte's top bit (bitOffset 0);
// bitWidth sets how many bits are taken from there.
ParameterDescriptor makeRow(const juce::String& name, const juce::String& shortName, int minimum, int maximum,
                            int offset, int bitWidth, int layout, ParameterKind kind)
{
    ParameterDescriptor row;
    row.name = name;
    row.shortName = shortName;
    row.minimum = static_cast<juce::int16>(minimum);
    row.maximum = static_cast<juce::int16>(maximum);
    row.offset = static_cast<juce::uint16>(offset);
    row.byteCount = 1;
    row.bitOffset = 0;
    row.bitWidth = static_cast<juce::uint8>(bitWidth);
    row.layout = layout;
    row.kind = kind;
    return row;
}

const std::array<ParameterDescriptor, ProgramParameters::numRows>& programTable()
{
    // The table is built on the first call and shared afterwards; the name rows accept codes 32 to
    // 125.
    static const auto table = []
    {
        std::array<ParameterDescriptor, ProgramParameters::numRows> rows;
        for (int i = 0; i < ProgramData::nameLength; ++i)
            rows[static_cast<size_t>(i)] =
                makeRow("Program Name " + juce::String(i + 1), {}, 32, 125, ProgramData::nameOffset + i, 8,
                        nameCharacterLayout, ParameterKind::character);
        // The waves take two bits of byte 30 or 31, counted from the top of the byte (see
        // readParameter).
        rows[ProgramParameters::vco1WaveRow] =
            makeRow("VCO1 Wave", "Wave", 0, 2, 30, 2, valueLayout, ParameterKind::waveName);
        rows[ProgramParameters::vco2WaveRow] =
            makeRow("VCO2 Wave", "Wave", 0, 2, 31, 2, valueLayout, ParameterKind::waveName);
        rows[ProgramParameters::sliderAssignRow] = makeRow("Slider Assign", "Slider", 0, 78, 42, 8,
                                                           valueLayout, ParameterKind::sliderAssignmentName);
        rows[ProgramParameters::scaleSetRow] =
            makeRow("Scale Set", "Scale", 0, 139, ProgramData::scaleSetOffset, 8, valueLayout,
                    ParameterKind::scaleSetName);
        return rows;
    }();
    return table;
}

constexpr int numSliderAssignments = 100;

// The named slider targets; nullptr where the device shows the index between dashes.
constexpr std::array<const char*, numSliderAssignments> sliderAssignmentNames = []
{
    // Entries that are not set stay null, so index 5 is shown as "-- 05 --".
    std::array<const char*, numSliderAssignments> names{};
    names[13] = "VCO1 PITCH";
    names[14] = "VCO1 SHAPE";
    names[15] = "VCO1 OCTAVE";
    names[16] = "VCO1 WAVE";
    names[17] = "VCO2 PITCH";
    names[18] = "VCO2 SHAPE";
    names[19] = "VCO2 OCTAVE";
    names[20] = "VCO2 WAVE";
    names[21] = "VCO1 LEVEL";
    names[22] = "VCO2 LEVEL";
    names[23] = "CUTOFF";
    names[24] = "RESONANCE";
    names[25] = "SYNC/RING";
    names[26] = "ATTACK";
    names[27] = "DECAY";
    names[28] = "EG INT";
    names[29] = "EG TYPE";
    names[30] = "EG TARGET";
    names[31] = "LFO RATE";
    names[32] = "LFO INT";
    names[33] = "LFO TARGET";
    names[34] = "LFO TYPE";
    names[35] = "LFO MODE";
    names[36] = "SEQ TRIG";
    names[37] = "DRIVE";
    names[39] = "SLIDE";
    names[40] = "PORTAMENTO";
    names[47] = "VEL TRACK";
    names[48] = "KBD TRACK";
    names[51] = "PROGRAM TUNE";
    names[52] = "SCALE SET";
    names[53] = "TUNING KEY";
    names[54] = "VCO1 OCTAVE";
    names[55] = "VCO2 OCTAVE";
    names[56] = "PITCH BEND";
    names[57] = "GATE TIME";
    return names;
}();

constexpr std::array<const char*, 20> factoryScaleSetNames = {
    "Equal Temp", "Pure Major", "Pure Minor", "Pythagorean", "Werckmeister", "kirnberger",  "Slendro",
    "Pelog",      "Ionian",     "Dorian",     "Aelian",      "Major Penta",  "Minor Penta", "Reverse",
    "AFX001",     "AFX002",     "AFX003",     "AFX004",      "AFX005",       "AFX006"};

// Scale set ranges: 0 to 19 have factory names, 20 to 127 are numbered tunes, 128 to 133 are user
// scales and 134 to 139 are user octaves.
constexpr int firstTuneScaleSet = 20;
constexpr int firstUserScaleSetting = 128;
constexpr int firstUserOctaveSet = 134;
constexpr int numScaleSets = 140;
} // namespace

std::optional<ParameterDescriptor> ProgramParameters::findParameter(int group, int row)
{
    if (group != programGroup || row < 0 || row >= numRows)
        return std::nullopt;
    return programTable()[static_cast<size_t>(row)];
}

juce::int16 ProgramParameters::readParameter(const ProgramData::Image& image,
                                             const ParameterDescriptor& descriptor)
{
    const int byteCount = descriptor.byteCount;
    if (descriptor.offset + byteCount > ProgramData::imageSize || byteCount > 8)
        return 0;

    juce::uint64 bytes = 0;
    // The bytes are combined with the first byte lowest, so a two-byte field at offset 10 takes
    // image[11] as its high byte.
    for (int i = byteCount - 1; i >= 0; --i)
        bytes = (bytes << 8) | image[static_cast<size_t>(descriptor.offset + i)];

    const int width = descriptor.bitWidth;
    // bitOffset counts from the most significant bit of the combined bytes. A one-byte field of
    // width 2 at bitOffset 0 gives shift 6 and mask 3, so byte 0x80 reads as 2.
    const int shift = 8 * byteCount - (width + descriptor.bitOffset);
    if (shift < 0 || width == 0)
        return 0;

    const juce::uint64 mask = width >= 64 ? ~juce::uint64{0} : (juce::uint64{1} << width) - 1;
    auto value = static_cast<juce::int64>((bytes >> shift) & mask);
    // A signed field extends its top bit: with width 8, the byte 0xFF reads as -1.
    if (descriptor.isSigned && width < 64 && (value >> (width - 1)) != 0)
        value -= juce::int64{1} << width;
    return static_cast<juce::int16>(value);
}

juce::String ProgramParameters::parameterText(const ParameterDescriptor& descriptor, int value)
{
    const int clamped = juce::jlimit<int>(descriptor.minimum, descriptor.maximum, value);
    // The name lookups take the position within the range, while the character and wave texts take
    // the value itself.
    const int index = clamped - descriptor.minimum;
    switch (descriptor.kind)
    {
    case ParameterKind::character:
        // Value 65 gives "A".
        return juce::String::charToString(static_cast<juce::juce_wchar>(clamped));
    case ParameterKind::waveName:
        return waveName(clamped);
    case ParameterKind::sliderAssignmentName:
        return sliderAssignmentName(index);
    case ParameterKind::scaleSetName:
        return scaleSetName(index);
    }
    return {};
}

juce::String ProgramParameters::waveName(int value)
{
    static const char* const names[] = {"SQR", "TRI", "SAW"};
    // Value 2 gives "SAW"; any value outside 0 to 2 gives an empty text.
    return juce::isPositiveAndBelow(value, 3) ? names[value] : "";
}

juce::String ProgramParameters::sliderAssignmentName(int index)
{
    if (!juce::isPositiveAndBelow(index, numSliderAssignments))
        return {};
    if (const char* name = sliderAssignmentNames[static_cast<size_t>(index)])
        return name;
    // An unnamed entry shows its number, padded to two digits, between dashes; an index outside 0
    // to 99 gives an empty text.
    return "-- " + juce::String(index).paddedLeft('0', 2) + " --";
}

juce::String ProgramParameters::scaleSetName(int index)
{
    if (!juce::isPositiveAndBelow(index, numScaleSets))
        return {};
    if (index < firstTuneScaleSet)
        return factoryScaleSetNames[static_cast<size_t>(index)];
    // Index 20 gives "TUNE 21" and 127 gives "TUNE128", with the number padded to three places.
    if (index < firstUserScaleSetting)
        return "TUNE" + juce::String(index + 1).paddedLeft(' ', 3);
    // Index 128 gives "UserScale1", and 139 gives "UserOctave6" on the line below.
    if (index < firstUserOctaveSet)
        return "UserScale" + juce::String(index - firstUserScaleSetting + 1);
    return "UserOctave" + juce::String(index - firstUserOctaveSet + 1);
}
} // namespace p40716_data
