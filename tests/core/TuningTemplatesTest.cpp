/*
 * Checks the built-in tuning templates as note tables of three bytes per key, read directly
 * through getNotes or applied to a 128-key scale or a 12-key octave. The helpers read the semitone
 * byte at key*3, treat a key whose three bytes are all 0x7F as unchanged, and turn an applied
 * scale back into cents as semitone*100 plus the 14-bit fraction scaled to 100 cents. Plain tests
 * pin single keys, ranges and names, while parameterized suites list expected cents, changed-key
 * ranges and remapped semitones per template. Indices outside 0 to 19 must be refused without
 * touching the target.
 */
#include "data/p40716/TuningTemplates.h"

#include <gtest/gtest.h>

#include <cmath>

using p40716_data::TuneOctData;
using p40716_data::TuneScaleData;
using p40716_data::TuningTemplates;

namespace
{
// Reads the raw semitone byte, which is the first of the key's three bytes; key 61 reads index
// 183.
int semitoneOf(int templateIndex, int key)
{
    return TuningTemplates::getNotes(templateIndex)[static_cast<size_t>(key * 3)];
}

// True only when all three bytes of the key hold 0x7F; a single byte that differs makes the key a
// defined one.
bool isNoChange(int templateIndex, int key)
{
    const auto& notes = TuningTemplates::getNotes(templateIndex);
    const auto at = static_cast<size_t>(key * 3);
    return notes[at] == 0x7F && notes[at + 1] == 0x7F && notes[at + 2] == 0x7F;
}

// Applies the template to a fresh scale and converts one key to cents: a fraction of 8192 adds 50
// cents, so semitone 60 with fraction 8192 gives 6050.
double centsOf(int templateIndex, int key)
{
    TuneScaleData scale;
    TuningTemplates::applyToScale(templateIndex, scale);
    return scale.getSemitone(key) * 100.0 + scale.getFraction(key) * 100.0 / 16384.0;
}

// Half a step of the 14-bit fraction, plus the rounding of the cents to three decimals.
constexpr double fractionTolerance = 100.0 / 16384.0 / 2.0 + 0.0005;
} // namespace

// Key 61 keeps semitone 60 and gets its pitch from the fraction alone: 70.001 cents is 11469/16384
// of a semitone, and 11469 = 0x59*128 + 0x4D.
TEST(TuningTemplates, Template1StoresKey61As60WithFraction0x59And0x4D)
{
    TuneScaleData scale;
    ASSERT_TRUE(TuningTemplates::applyToScale(1, scale));
    EXPECT_EQ(scale.getSemitone(61), 60);
    EXPECT_EQ(scale.getFractionHigh(61), 0x59);
    EXPECT_EQ(scale.getFractionLow(61), 0x4D);
    EXPECT_NEAR(centsOf(1, 61) - centsOf(1, 60), 70.001, fractionTolerance);
}

// On an octave the reversal is stored as signed offsets, so key 3 has value -3 and is held as (-3)
// & 0x7F = 125 in seven bits.
TEST(TuningTemplates, Template13OnAnOctaveCountsDownFromC)
{
    TuneOctData octave;
    ASSERT_TRUE(TuningTemplates::applyToOctave(13, octave));
    for (int key = 0; key < 12; ++key)
    {
        EXPECT_EQ(octave.getSemitoneValue(key), -key) << "key " << key;
        EXPECT_EQ(octave.getSemitone(key), (-key) & 0x7F) << "key " << key;
        EXPECT_EQ(octave.getFraction(key), 0);
    }
}

// Key k sounds semitone 120 - k up to key 120, so key 0 gives 120 and key 120 gives 0; keys 121 to
// 127 keep their own semitone, where 120 - k would go negative.
TEST(TuningTemplates, Template13ReversesTheKeyboardUpToKey120)
{
    for (int key = 0; key < 128; ++key)
        EXPECT_EQ(semitoneOf(13, key), key <= 120 ? 120 - key : key) << "key " << key;
}

// Template 0 must match, byte for byte, the table that a new scale starts with.
TEST(TuningTemplates, EqualTemperamentIsTheInitialScale)
{
    EXPECT_EQ(TuningTemplates::getNotes(0), TuneScaleData::getInitialNotes());
}

// An octave stores each of keys 60 to 71 as an offset from 60 with the same fraction, so a
// template's octave form is the middle octave of its scale form.
TEST(TuningTemplates, AnOctaveTakesKeys60To71WithTheirFractions)
{
    TuneOctData octave;
    ASSERT_TRUE(TuningTemplates::applyToOctave(1, octave));
    TuneScaleData scale;
    TuningTemplates::applyToScale(1, scale);
    for (int key = 0; key < 12; ++key)
    {
        EXPECT_EQ(octave.getSemitoneValue(key), scale.getSemitone(60 + key) - 60);
        EXPECT_EQ(octave.getFraction(key), scale.getFraction(60 + key));
    }
    EXPECT_EQ(octave.getSemitoneValue(1), 0); // C# lies 70 cents above C
}

// Indices -1, 20 and 1000 each return false, keep the semitone set on key 3 and all other data
// unchanged, and give an empty name.
TEST(TuningTemplates, AnIndexOutsideTheTwentyChangesNothing)
{
    TuneScaleData scale;
    scale.setSemitone(3, 9);
    const auto scaleBefore = scale;
    TuneOctData octave;
    octave.setSemitone(3, 9);
    const auto octaveBefore = octave;

    for (const int index : {-1, 20, 1000})
    {
        EXPECT_FALSE(TuningTemplates::applyToScale(index, scale));
        EXPECT_FALSE(TuningTemplates::applyToOctave(index, octave));
        EXPECT_TRUE(TuningTemplates::getName(index).isEmpty());
    }
    EXPECT_EQ(scale, scaleBefore);
    EXPECT_EQ(octave, octaveBefore);
}

// Applying a template replaces only the notes, so the comment set beforehand survives.
TEST(TuningTemplates, ApplyingKeepsTheTexts)
{
    TuneScaleData scale;
    auto information = scale.getInformation();
    information.setComment("mine");
    scale.setInformation(information);

    TuningTemplates::applyToScale(6, scale);

    EXPECT_EQ(scale.getInformation().getComment(), "mine");
    EXPECT_EQ(scale.getNotes(), TuningTemplates::getNotes(6));
}

TEST(TuningTemplates, NamesFollowTheScaleSets)
{
    EXPECT_EQ(TuningTemplates::getName(0), "Equal Temp");
    EXPECT_EQ(TuningTemplates::getName(13), "Reverse");
    EXPECT_EQ(TuningTemplates::getName(19), "AFX006");
}

// One expected pitch: a template index, a key and the cents that key must sound at.
struct KeyPitch
{
    int templateIndex;
    int key;
    double cents;
};

// Names a failing case by its template and key instead of the default byte dump of the struct.
void PrintTo(const KeyPitch& row, std::ostream* out)
{
    *out << "template " << row.templateIndex << " key " << row.key;
}

class TemplatePitch : public testing::TestWithParam<KeyPitch>
{
};

// Each case accepts fractionTolerance around the listed value, which is about 0.0036 cents.
TEST_P(TemplatePitch, SoundsAtTheGivenCents)
{
    EXPECT_NEAR(centsOf(GetParam().templateIndex, GetParam().key), GetParam().cents, fractionTolerance);
}

// Temperaments: key k at 100 k cents plus the deviation of its pitch class.
INSTANTIATE_TEST_SUITE_P(Temperaments, TemplatePitch,
                         testing::Values(KeyPitch{1, 64, 6400 - 14.001}, KeyPitch{1, 71, 7100 - 12.000},
                                         KeyPitch{2, 13, 1300 + 33.002}, KeyPitch{2, 126, 12600 + 31.000},
                                         KeyPitch{3, 68, 6800 + 15.637}, KeyPitch{3, 1, 100 + 13.684},
                                         KeyPitch{4, 57, 5700 - 11.731}, KeyPitch{5, 127, 12700 - 3.424},
                                         KeyPitch{5, 52, 5200 - 13.684}, KeyPitch{6, 62, 6200 + 63.000},
                                         KeyPitch{6, 117, 11700 + 75.000}, KeyPitch{6, 65, 6500 - 15.997},
                                         KeyPitch{7, 62, 6200 - 33.002}, KeyPitch{7, 69, 6900 + 34.998},
                                         KeyPitch{7, 0, 0}));

// Template 14 puts key 67 1200 cents above key 60 and key 68 at 6371.429 + 1200, so the listed
// pattern repeats every seven keys.
INSTANTIATE_TEST_SUITE_P(AFX001, TemplatePitch,
                         testing::Values(KeyPitch{14, 60, 6000}, KeyPitch{14, 61, 6371.429},
                                         KeyPitch{14, 62, 6462.860}, KeyPitch{14, 63, 6554.285},
                                         KeyPitch{14, 64, 6925.714}, KeyPitch{14, 65, 7017.145},
                                         KeyPitch{14, 66, 7108.569}, KeyPitch{14, 67, 7200},
                                         KeyPitch{14, 68, 7571.429}, KeyPitch{14, 69, 7662.860},
                                         KeyPitch{14, 70, 7754.285}, KeyPitch{14, 71, 8125.714},
                                         KeyPitch{14, 72, 8217.145}));

// Template 15 repeats the same way every seven keys: key 68 is key 61 plus 1200 cents.
INSTANTIATE_TEST_SUITE_P(AFX002, TemplatePitch,
                         testing::Values(KeyPitch{15, 60, 6000}, KeyPitch{15, 61, 6020.001},
                                         KeyPitch{15, 62, 6040.002}, KeyPitch{15, 63, 6059.998},
                                         KeyPitch{15, 64, 6609.998}, KeyPitch{15, 65, 6629.999},
                                         KeyPitch{15, 66, 6650}, KeyPitch{15, 67, 7200},
                                         KeyPitch{15, 68, 7220.001}, KeyPitch{15, 69, 7240.002},
                                         KeyPitch{15, 70, 7259.998}, KeyPitch{15, 71, 7809.998},
                                         KeyPitch{15, 72, 7829.999}));

// Template 16 also places key 67 at 7200, and key 68 at 6203.912 + 1200.
INSTANTIATE_TEST_SUITE_P(AFX003, TemplatePitch,
                         testing::Values(KeyPitch{16, 60, 6000}, KeyPitch{16, 61, 6203.912},
                                         KeyPitch{16, 62, 6386.316}, KeyPitch{16, 63, 6590.222},
                                         KeyPitch{16, 64, 6701.953}, KeyPitch{16, 65, 6884.357},
                                         KeyPitch{16, 66, 7088.269}, KeyPitch{16, 67, 7200},
                                         KeyPitch{16, 68, 7403.912}, KeyPitch{16, 69, 7586.316},
                                         KeyPitch{16, 70, 7790.222}, KeyPitch{16, 71, 7901.953},
                                         KeyPitch{16, 72, 8084.357}));

// Templates 17 to 19 all keep key 60 at 6000 cents, and the other two cases each fix one
// neighbouring key.
INSTANTIATE_TEST_SUITE_P(OurCompletions, TemplatePitch,
                         testing::Values(KeyPitch{17, 60, 6000}, KeyPitch{18, 60, 6000},
                                         KeyPitch{19, 60, 6000}, KeyPitch{17, 61, 6050},
                                         KeyPitch{19, 59, 5912}));

// Keys firstKey to lastKey inclusive are defined, and every key outside that span holds the
// no-change bytes.
struct ChangedKeys
{
    int templateIndex;
    int firstKey;
    int lastKey;
};

void PrintTo(const ChangedKeys& row, std::ostream* out)
{
    *out << "template " << row.templateIndex;
}

class TemplateRange : public testing::TestWithParam<ChangedKeys>
{
};

// The expected flag is true exactly outside the range, so either a defined key outside it or a
// no-change key inside it fails.
TEST_P(TemplateRange, HoldsNoChangeOutsideItsKeys)
{
    const auto& range = GetParam();
    for (int key = 0; key < 128; ++key)
        EXPECT_EQ(isNoChange(range.templateIndex, key), key < range.firstKey || key > range.lastKey) << key;
}

// Template 14 defines keys 25 to 98, and template 16 defines keys 25 to 99.
INSTANTIATE_TEST_SUITE_P(AFX001AndAFX003, TemplateRange,
                         testing::Values(ChangedKeys{14, 25, 98}, ChangedKeys{16, 25, 99}));

// Templates 14 and 16 are skipped here because TemplateRange already checks their no-change keys.
TEST(TuningTemplates, EveryOtherTemplateDefinesAll128KeysWithinRange)
{
    for (int index = 0; index < TuningTemplates::numTemplates; ++index)
    {
        if (index == 14 || index == 16)
            continue;
        for (int key = 0; key < 128; ++key)
        {
            ASSERT_FALSE(isNoChange(index, key)) << "template " << index << " key " << key;
            ASSERT_LE(semitoneOf(index, key), 127);
        }
    }
}

// Templates 0 to 7 must rise strictly in cents from each key to the next, so no fraction may lift
// a key to or past its upper neighbour.
TEST(TuningTemplates, TemperamentsRiseWithEveryKey)
{
    for (int index = 0; index <= 7; ++index)
        for (int key = 1; key < 128; ++key)
            ASSERT_GT(centsOf(index, key), centsOf(index, key - 1)) << "template " << index << " key " << key;
}

// One remapped key: a template, a key and the semitone byte that key must hold.
struct ModeKey
{
    int templateIndex;
    int key;
    int semitone;
};

void PrintTo(const ModeKey& row, std::ostream* out)
{
    *out << "template " << row.templateIndex << " key " << row.key;
}

class ModeRemap : public testing::TestWithParam<ModeKey>
{
};

// Besides the semitone, the next byte, at key*3 + 1, must be 0 for every listed key.
TEST_P(ModeRemap, StepsThroughTheDegreesFromKey60)
{
    EXPECT_EQ(semitoneOf(GetParam().templateIndex, GetParam().key), GetParam().semitone);
    EXPECT_EQ(
        TuningTemplates::getNotes(GetParam().templateIndex)[static_cast<size_t>(GetParam().key * 3 + 1)], 0);
}

// Template 8 sends keys 61, 62, 63 and 67 to 62, 64, 65 and 72, and keys 59 and 58 to 59 and 57.
// Key 25 reaches 0 and key 99 reaches 127, while keys 24 and 100 keep their own semitone. Template
// 11 does the same over keys 35 to 88.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeRemap,
    testing::Values(ModeKey{8, 60, 60}, ModeKey{8, 61, 62}, ModeKey{8, 62, 64}, ModeKey{8, 63, 65},
                    ModeKey{8, 67, 72}, ModeKey{8, 59, 59}, ModeKey{8, 58, 57}, ModeKey{8, 25, 0},
                    ModeKey{8, 99, 127}, ModeKey{8, 24, 24}, ModeKey{8, 100, 100}, ModeKey{9, 62, 63},
                    ModeKey{9, 66, 70}, ModeKey{9, 99, 127}, ModeKey{10, 65, 68}, ModeKey{10, 59, 58},
                    ModeKey{10, 25, 0}, ModeKey{11, 63, 67}, ModeKey{11, 65, 72}, ModeKey{11, 59, 57},
                    ModeKey{11, 35, 0}, ModeKey{11, 88, 127}, ModeKey{11, 34, 34}, ModeKey{11, 89, 89},
                    ModeKey{12, 61, 63}, ModeKey{12, 64, 70}, ModeKey{12, 88, 127}, ModeKey{12, 35, 0}));
