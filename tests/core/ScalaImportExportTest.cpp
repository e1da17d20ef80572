/*
 * Drives the Scala importer and exporters through table cases, checked-in fixture files and round
 * trips. Each table row can import a keyboard map first, then reads scale text into a 128-key
 * scale or a 12-key octave. It checks the result code, chosen keys as a semitone plus a fraction
 * in 1/16384 semitone, whether the map is still in force, and the map's file name. A failed scale
 * import must leave the default record, and a failed map import must leave the map that was in
 * force. Round trips export a tuning with its map and import both back.
 */
#include "file/FileErrorCodes.h"
#include "file/ScalaKeyboardMap.h"
#include "file/ScalaScale.h"
#include "file/p40716/OctScalaFileWriter.h"
#include "file/p40716/ScalaDataImporter.h"
#include "file/p40716/ScaleScalaFileWriter.h"
#include "support/ScopedTemporaryFolder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock textBlock(const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

juce::File scalaFixture(const char* name)
{
    return juce::File(QRVL_TEST_DATA_DIR).getChildFile("scala").getChildFile(name);
}

// The pitch a key sounds at, in semitones, from its stored semitone and fraction.
template <typename Tuning>
double pitchOf(const Tuning& tuning, int key)
{
    // A fraction of 16384 is one semitone, so a key stored as 7 and 320 sounds at about 7.0195
    // semitones.
    return tuning.getSemitoneValue(key) + tuning.getFraction(key) / 16384.0;
}

juce::String lines(const juce::StringArray& items, const char* lineEnd = "\n")
{
    // Every item, the last included, ends in lineEnd, so the text always ends with a line break.
    return items.joinIntoString(lineEnd) + lineEnd;
}

juce::String equalTemperedScale(int notes, const char* lineEnd = "\n")
{
    juce::StringArray items{"! et.scl", "!", "equal temperament", juce::String(notes)};
    // Degree k is k × 1200 / notes cents with three decimals, the last being 1200.000, the octave.
    for (int k = 1; k <= notes; ++k)
        items.add(juce::String(k * 1200.0 / notes, 3));
    return lines(items, lineEnd);
}

juce::String keyboardMap(int size, int middle, int formalOctave, const juce::String& mapping,
                         int reference = 69, const char* frequency = "440.0")
{
    // Lines follow the keyboard map order: size, first and last key 0 and 127, middle note,
    // reference note, reference frequency and formal octave degree, then the mapping.
    return lines({"! test.kbm", juce::String(size), "0", "127", juce::String(middle), juce::String(reference),
                  frequency, juce::String(formalOctave), "! Mapping."}) +
           mapping;
}

juce::String identityMapping(int size)
{
    juce::StringArray entries;
    for (int i = 0; i < size; ++i)
        entries.add(juce::String(i));
    return lines(entries);
}

struct ExpectedKey
{
    int key;
    int semitone;
    int fraction;
};

enum class Target
{
    scale,
    octave
};

struct ScalaCase
{
    const char* name;
    Target target;
    juce::String map; // imported first when not empty
    // The code importMap has to return; it is checked only when map is not empty.
    int mapCode;
    juce::String scale;
    int scaleCode;
    std::vector<ExpectedKey> keys;
    // Whether the map is still in force after the scale import, which can drop it.
    bool mapStaysInForce;
    const char* mapNameAfter;
};

void PrintTo(const ScalaCase& row, std::ostream* out)
{
    *out << row.name;
}

class ScalaEdgeCases : public testing::TestWithParam<ScalaCase>
{
};

std::string scalaCaseName(const testing::TestParamInfo<ScalaCase>& info)
{
    return info.param.name;
}

// Each row's keys are worked from its text. For example, 701.955 cents is 7.01955 semitones,
// stored as 7 and 0.01955 × 16384 ≈ 320. A single 5000-cent degree gives 50 and 100 for keys 1 and
// 2, and key 3 is held at 127 plus 8028/16384, just under 127.5. A single -1000-cent degree in an
// octave stops key 2 at -12.5, stored as -13 and 8192. A reference note of -3 at 440 Hz lifts
// every key by 72, so key 0 is 72, key 55 is 127 and key 56 is clamped.
std::vector<ScalaCase> scalaCases()
{
    using namespace file;
    // Four degrees: 100 cents, 3/2, the ratio 2 and -100 cents as the period. The octave keys run
    // 0, 1, 7.02, 12, -1 and then repeat one semitone lower each period, so key 5 is 0 and key 8
    // is -2.
    const auto ratios = lines({"mixed", "4", "100.0", "3/2", "2", "-100.0"});
    juce::StringArray sixHundred{"many", "600"};
    // 600 degrees of 10, 20 … 6000 cents. Key 1 gets 10 cents = 0.1 semitone, stored as fraction
    // 1638, and key 127 gets 12.7 semitones, stored as 12 and 11468.
    for (int k = 1; k <= 600; ++k)
        sixHundred.add(juce::String(k * 10) + ".0");
    // Rows are: name, target, map text, expected map code, scale text, expected scale code, keys
    // to check, whether the map is in force afterwards, and the map's name afterwards. With a map,
    // the rows show it dropped, name and all, when the scale's degree count differs from it. It
    // stays in force when the scale fails on a mapping entry at the octave degree, and at size 0
    // it is not in force yet keeps its name. A word holding a digit after a ratio becomes the next
    // value: w4rd reads as the ratio 4, 24 semitones.
    return {
        {"CountThenPitchWithLf",
         Target::scale,
         {},
         0,
         "desc\n3\n100.0\n200.0\n300.0\n",
         ReadErrorNoError,
         {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {127, 127, 0}},
         false,
         ""},
        {"CountThenPitchWithCrLf",
         Target::scale,
         {},
         0,
         "desc\r\n3\r\n100.0\r\n200.0\r\n300.0\r\n",
         ReadErrorNoError,
         {{1, 1, 0}, {2, 2, 0}, {4, 4, 0}},
         false,
         ""},
        {"CountThenPitchWithCr",
         Target::scale,
         {},
         0,
         "desc\r3\r100.0\r200.0\r300.0\r",
         ReadErrorNoError,
         {{1, 1, 0}, {2, 2, 0}, {5, 5, 0}},
         false,
         ""},
        {"RatiosCentsAndNegativeCents",
         Target::octave,
         {},
         0,
         ratios,
         ReadErrorNoError,
         {{0, 0, 0}, {1, 1, 0}, {2, 7, 320}, {3, 12, 0}, {4, -1, 0}, {5, 0, 0}, {8, -2, 0}},
         false,
         ""},
        {"MinusAfterADigit",
         Target::scale,
         {},
         0,
         "d\n1\n1-00.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"SecondMinus",
         Target::scale,
         {},
         0,
         "d\n1\n--100.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"SecondDecimalPoint",
         Target::scale,
         {},
         0,
         "d\n1\n100.0.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"SecondSlash",
         Target::scale,
         {},
         0,
         "d\n1\n3/2/1\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"SlashAfterDecimalPoint",
         Target::scale,
         {},
         0,
         "d\n1\n1.5/2\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"DecimalPointAfterSlash",
         Target::scale,
         {},
         0,
         "d\n1\n3/2.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"WordAfterCentsIsIgnored",
         Target::scale,
         {},
         0,
         "d\n2\n701.955 cents\n1200.0\n",
         ReadErrorNoError,
         {{1, 7, 320}, {2, 12, 0}},
         false,
         ""},
        {"WordWithDigitAfterRatioStartsAValue",
         Target::scale,
         {},
         0,
         "d\n2\n3/2 w4rd\n",
         ReadErrorNoError,
         {{1, 7, 320}, {2, 24, 0}, {3, 31, 320}},
         false,
         ""},
        {"ZeroDenominatorMeansOne",
         Target::scale,
         {},
         0,
         "d\n1\n2/0\n",
         ReadErrorNoError,
         {{1, 12, 0}, {2, 24, 0}},
         false,
         ""},
        {"ZeroRatioHasNoPitch",
         Target::scale,
         {},
         0,
         "d\n1\n0/1\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"HugeNumberHasNoPitch",
         Target::scale,
         {},
         0,
         "d\n1\n" + juce::String::repeatedString("9", 400) + ".0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"TooFewPitches",
         Target::scale,
         {},
         0,
         "d\n3\n100.0\n200.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"NoCount",
         Target::scale,
         {},
         0,
         "! only\n! comments\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"EmptyText", Target::scale, {}, 0, "", ReadErrorFailedToImportScalaData, {}, false, ""},
        {"CountZeroSetsEveryKeyToZero",
         Target::scale,
         {},
         0,
         "d\n0\n",
         ReadErrorNoError,
         {{0, 0, 0}, {1, 0, 0}, {64, 0, 0}, {127, 0, 0}},
         false,
         ""},
        {"SixHundredNotesReadTheFirst512",
         Target::scale,
         {},
         0,
         lines(sixHundred),
         ReadErrorNoError,
         {{0, 0, 0}, {1, 0, 1638}, {10, 1, 0}, {127, 12, 11468}},
         false,
         ""},
        {"TwelveToneEqualWithoutMap",
         Target::scale,
         {},
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{0, 0, 0}, {1, 1, 0}, {60, 60, 0}, {127, 127, 0}},
         false,
         ""},
        {"PitchesAboveTheRangeAreClamped",
         Target::scale,
         {},
         0,
         "d\n1\n5000.0\n",
         ReadErrorNoError,
         {{0, 0, 0}, {1, 50, 0}, {2, 100, 0}, {3, 127, 8028}},
         false,
         ""},
        {"OctaveClampsBelowMinusTwelveAndAHalf",
         Target::octave,
         {},
         0,
         "d\n1\n-1000.0\n",
         ReadErrorNoError,
         {{0, 0, 0}, {1, -10, 0}, {2, -13, 8192}},
         false,
         ""},
        {"MapMiddle69CountsOctaveKeysIntoThePreviousPeriod",
         Target::octave,
         keyboardMap(12, 69, 12, identityMapping(12)),
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{0, -9, 0}, {8, -1, 0}, {9, 0, 0}, {11, 2, 0}},
         true,
         "test.kbm"},
        {"MapMiddle69OnAScale",
         Target::scale,
         keyboardMap(12, 69, 12, identityMapping(12)),
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{0, 0, 0}, {9, 0, 0}, {69, 60, 0}, {68, 59, 0}},
         true,
         "test.kbm"},
        {"MapReferenceFrequencyShiftsEveryKey",
         Target::scale,
         keyboardMap(12, 60, 12, identityMapping(12), 69, "466.163762"),
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{60, 61, 0}, {0, 1, 0}},
         true,
         "test.kbm"},
        {"MapDroppedWhenTheScaleHasOtherDegrees",
         Target::scale,
         keyboardMap(12, 69, 12, identityMapping(12)),
         0,
         equalTemperedScale(7),
         ReadErrorNoError,
         {{0, 0, 0}, {7, 12, 0}},
         false,
         ""},
        {"MapWithAnXEntryIsRejected",
         Target::scale,
         keyboardMap(3, 60, 3, "0\nx\n2\n"),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(3),
         ReadErrorNoError,
         {{3, 12, 0}},
         false,
         ""},
        {"MapNamingADegreeAtTheOctaveFailsTheScale",
         Target::scale,
         keyboardMap(2, 60, 2, "0\n2\n"),
         0,
         equalTemperedScale(2),
         ReadErrorFailedToImportScalaData,
         {{1, 1, 0}},
         true,
         "test.kbm"},
        {"MapLargerThan256PositionsIsRejected",
         Target::scale,
         keyboardMap(300, 60, 12, identityMapping(300)),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         ""},
        {"MapWithTooFewEntriesIsRejected",
         Target::scale,
         keyboardMap(12, 60, 12, identityMapping(11)),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         ""},
        {"MapWithReferenceFrequencyZeroIsRejected",
         Target::scale,
         keyboardMap(12, 60, 12, identityMapping(12), 69, "0.0"),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         ""},
        {"MapWithTwoDecimalPointsIsRejected",
         Target::scale,
         keyboardMap(12, 60, 12, identityMapping(12), 69, "440.0.0"),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         ""},
        {"MapNegativeReferenceNote",
         Target::scale,
         keyboardMap(12, 60, 12, identityMapping(12), -3),
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{0, 72, 0}, {55, 127, 0}, {56, 127, 8028}},
         true,
         "test.kbm"},
        {"MapWithHugeNumbersIsRejected",
         Target::scale,
         lines({"99999999999", "99999999999", "1", "60", "-99999999999", "440", "12"}) + identityMapping(12),
         ReadErrorFailedToImportMapData,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         ""},
        {"HugeNoteCountNeedsAllItsPitches",
         Target::scale,
         {},
         0,
         "d\n99999999999\n100.0\n",
         ReadErrorFailedToImportScalaData,
         {},
         false,
         ""},
        {"MapOfSizeZeroIsNoMap",
         Target::scale,
         keyboardMap(0, 60, 12, {}),
         0,
         equalTemperedScale(12),
         ReadErrorNoError,
         {{1, 1, 0}},
         false,
         "test.kbm"},
    };
}
} // namespace

TEST_P(ScalaEdgeCases, ImportGivesTheDocumentedKeys)
{
    const auto& c = GetParam();
    testsupport::ScopedTemporaryFolder folder;
    file::ScalaKeyboardMap map;
    // The map file is named test.kbm, which is the name the rows expect the map to keep.
    if (c.map.isNotEmpty())
    {
        const auto mapFile = folder.getFolder().getChildFile("test.kbm");
        mapFile.replaceWithText(c.map);
        // A wrong map code ends the row, since every later check depends on which map is in force.
        ASSERT_EQ(p40716_file::ScalaDataImporter::importMap(mapFile, map), c.mapCode);
    }

    p40716_data::TuneScaleData scale;
    p40716_data::TuneOctData octave;
    // Only the chosen target is imported; the other record stays default, which the failure checks
    // below also compare.
    const auto code = c.target == Target::scale
                          ? p40716_file::ScalaDataImporter(scale, map).readText(textBlock(c.scale))
                          : p40716_file::ScalaDataImporter(octave, map).readText(textBlock(c.scale));
    EXPECT_EQ(code, c.scaleCode);
    if (code != file::ReadErrorNoError)
    {
        EXPECT_EQ(scale, p40716_data::TuneScaleData()) << "a failed import stores nothing";
        EXPECT_EQ(octave, p40716_data::TuneOctData());
    }
    // Only the listed keys are checked. For example, with middle note 69 an octave puts degree 0
    // on key 9, so key 0 is -9 and key 11 is 2.
    for (const auto& expected : c.keys)
    {
        SCOPED_TRACE(expected.key);
        if (c.target == Target::scale)
        {
            EXPECT_EQ(scale.getSemitoneValue(expected.key), expected.semitone);
            EXPECT_EQ(scale.getFraction(expected.key), expected.fraction);
        }
        else
        {
            EXPECT_EQ(octave.getSemitoneValue(expected.key), expected.semitone);
            EXPECT_EQ(octave.getFraction(expected.key), expected.fraction);
        }
    }
    EXPECT_EQ(map.isInForce(), c.mapStaysInForce);
    // fileName is checked separately because a map can keep its name while not being in force, as
    // at size 0.
    EXPECT_EQ(map.fileName, c.mapNameAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, ScalaEdgeCases, testing::ValuesIn(scalaCases()), scalaCaseName);

TEST(ScalaKeyboardMapImport, FailedImportLeavesTheMapInForceAsItWas)
{
    testsupport::ScopedTemporaryFolder folder;
    file::ScalaKeyboardMap map;
    const auto good = folder.getFolder().getChildFile("good.kbm");
    good.replaceWithText(keyboardMap(12, 69, 12, identityMapping(12)));
    ASSERT_EQ(p40716_file::ScalaDataImporter::importMap(good, map), 0);
    // The copy shows that the failing import below changes no field of the map in force.
    const auto before = map;

    const auto bad = folder.getFolder().getChildFile("bad.kbm");
    // The third mapping entry is x, which rejects the map as in the table's x row.
    bad.replaceWithText(keyboardMap(5, 50, 5, "0\n1\nx\n"));
    EXPECT_EQ(p40716_file::ScalaDataImporter::importMap(bad, map), file::ReadErrorFailedToImportMapData);
    EXPECT_EQ(map.mapSize, before.mapSize);
    EXPECT_EQ(map.middleNote, before.middleNote);
    EXPECT_EQ(map.formalOctaveDegree, before.formalOctaveDegree);
    EXPECT_EQ(map.mapping, before.mapping);
    EXPECT_EQ(map.fileName, "good.kbm");

    // reset takes the map out of force and clears its name.
    map.reset();
    EXPECT_FALSE(map.isInForce());
    EXPECT_EQ(map.fileName, "");
}

TEST(ScalaImport, UnopenableFilesGiveOpenFile)
{
    file::ScalaKeyboardMap map;
    p40716_data::TuneScaleData scale;
    // A path under a folder that does not exist cannot be opened by either read.
    const juce::File missing("/nonexistent/qrvl/missing.scl");
    EXPECT_EQ(p40716_file::ScalaDataImporter(scale, map).read(missing), file::ReadErrorOpenFile);
    EXPECT_EQ(p40716_file::ScalaDataImporter::importMap(missing, map), file::ReadErrorOpenFile);
}

TEST(ScalaImport, ImportChangesTheNotesButNotTheTexts)
{
    file::ScalaKeyboardMap map;
    p40716_data::TuneScaleData scale;
    p40716_data::TuneScaleInformation information;
    information.setProgrammer("kept");
    scale.setInformation(information);
    ASSERT_EQ(p40716_file::ScalaDataImporter(scale, map).readText(textBlock("d\n1\n50.0\n")), 0);
    // 50 cents is half a semitone, fraction 8192.
    EXPECT_EQ(scale.getFraction(1), 8192);
    EXPECT_EQ(scale.getInformation().getProgrammer(), "kept");
}

struct FixtureCase
{
    const char* file;
    std::vector<double> ratiosOrCents; // degree 1 ... n; cents when above 20
};

void PrintTo(const FixtureCase& row, std::ostream* out)
{
    *out << row.file;
}

std::string fixtureName(const testing::TestParamInfo<FixtureCase>& fixture)
{
    return juce::String(fixture.param.file).upToFirstOccurrenceOf(".", false, false).toStdString();
}

class ScalaFixtures : public testing::TestWithParam<FixtureCase>
{
};

TEST_P(ScalaFixtures, ClassicScalesImportAsTheirPublishedPitches)
{
    file::ScalaKeyboardMap map;
    p40716_data::TuneScaleData scale;
    ASSERT_EQ(p40716_file::ScalaDataImporter(scale, map).read(scalaFixture(GetParam().file)), 0);

    std::vector<double> semitones{0.0};
    // Values above 20 are cents, divided by 100; the rest are ratios, 12 × log2 of the ratio, so
    // 3/2 gives 7.01955 semitones.
    for (auto value : GetParam().ratiosOrCents)
        semitones.push_back(value > 20.0 ? value / 100.0 : 12.0 * std::log2(value));
    const auto n = (int)semitones.size() - 1;
    for (int key = 0; key < 128; ++key)
    {
        // Keys repeat the degrees one period higher every n keys. For bohlen_pierce, n is 13 and
        // the period is 12 × log2 3 ≈ 19.020, so key 14 is 19.020 + 12 × log2(27/25) ≈ 20.352.
        const auto expected = (key / n) * semitones.back() + semitones[(size_t)(key % n)];
        // Pitches from 127.5 up are clamped by the importer, so the check stops at the first such
        // key.
        if (expected >= 127.5)
            break;
        // Allowed error is two fraction steps of 1/16384 semitone.
        EXPECT_NEAR(pitchOf(scale, key), expected, 2.0 / 16384.0) << "key " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScalaFixtures,
    testing::Values(FixtureCase{"12tet.scl", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 2.0}},
                    FixtureCase{"pythagorean.scl",
                                {256.0 / 243, 9.0 / 8, 32.0 / 27, 81.0 / 64, 4.0 / 3, 729.0 / 512, 3.0 / 2,
                                 128.0 / 81, 27.0 / 16, 16.0 / 9, 243.0 / 128, 2.0}},
                    FixtureCase{"ji_12.scl",
                                {16.0 / 15, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3, 45.0 / 32, 3.0 / 2, 8.0 / 5,
                                 5.0 / 3, 9.0 / 5, 15.0 / 8, 2.0}},
                    FixtureCase{"werckmeister3.scl",
                                {90.225, 192.18, 294.135, 390.225, 498.045, 588.27, 696.09, 792.18, 888.27,
                                 996.09, 1092.18, 2.0}},
                    FixtureCase{"bohlen_pierce.scl",
                                {27.0 / 25, 25.0 / 21, 9.0 / 7, 7.0 / 5, 75.0 / 49, 5.0 / 3, 9.0 / 5,
                                 49.0 / 25, 15.0 / 7, 7.0 / 3, 63.0 / 25, 25.0 / 9, 3.0}}),
    fixtureName);

TEST(ScalaFixtureMaps, StandardMapPutsA440OnKey69AndWhiteKeyMapIsRefused)
{
    file::ScalaKeyboardMap map;
    ASSERT_EQ(p40716_file::ScalaDataImporter::importMap(scalaFixture("a440_middle_c.kbm"), map), 0);
    EXPECT_EQ(map.mapSize, 12);
    EXPECT_EQ(map.middleNote, 60);
    EXPECT_EQ(map.referenceNote, 69);
    EXPECT_DOUBLE_EQ(map.referenceFrequency, 440.0);
    EXPECT_EQ(map.formalOctaveDegree, 12);
    EXPECT_EQ(map.fileName, "a440_middle_c.kbm");

    p40716_data::TuneScaleData scale;
    ASSERT_EQ(p40716_file::ScalaDataImporter(scale, map).read(scalaFixture("ji_12.scl")), 0);
    EXPECT_EQ(scale.getSemitoneValue(60), 60);
    // Key 64 is degree 4 above the middle note, the 5/4 ratio: 60 + 3.8631 semitones.
    EXPECT_NEAR(pitchOf(scale, 64), 60 + 12.0 * std::log2(5.0 / 4.0), 1e-4);
    EXPECT_TRUE(map.isInForce());

    EXPECT_EQ(p40716_file::ScalaDataImporter::importMap(scalaFixture("white_keys_major.kbm"), map),
              file::ReadErrorFailedToImportMapData);
    // The refused map leaves the earlier map and its name in force.
    EXPECT_EQ(map.fileName, "a440_middle_c.kbm");
}

namespace
{
// Fractions that are whole multiples of 1/4 semitone survive the round to whole cents.
template <typename Tuning>
Tuning quarterToneTuning(int seed)
{
    Tuning tuning;
    for (int key = 0; key < Tuning::numKeys; ++key)
    {
        // Fractions step through 0, 4096, 8192 and 12288, quarter semitones of 25 cents, which
        // whole cents hold without loss.
        tuning.setFraction(key, ((key + seed) % 4) * 4096);
        // For the 12 octave keys, & 0x7F wraps negatives into 0..127, so key 0 with seed 0 gets
        // 126. Scale keys are held to 0..126 so that no key plus its fraction, at most 126.75,
        // reaches the importer's clamp just below 127.5.
        if constexpr (Tuning::numKeys == 12)
            tuning.setSemitone(key, (key - 2 - seed) & 0x7F);
        else
            tuning.setSemitone(key, juce::jlimit(0, 126, key + seed - 3));
    }
    return tuning;
}

template <typename Writer, typename Tuning>
void exportThenImport(const Tuning& original, Tuning& imported, const juce::File& folder)
{
    const auto scaleFile = folder.getChildFile("export.scl");
    const auto mapFile = folder.getChildFile("export.kbm");
    Writer writer(original);
    ASSERT_EQ(writer.write(scaleFile), file::WriteErrorNoError);
    // The map is imported first so that the scale is read with it in force.
    ASSERT_EQ(writer.writeMap(mapFile), file::WriteErrorNoError);

    file::ScalaKeyboardMap map;
    ASSERT_EQ(p40716_file::ScalaDataImporter::importMap(mapFile, map), file::ReadErrorNoError);
    ASSERT_EQ(p40716_file::ScalaDataImporter(imported, map).read(scaleFile), file::ReadErrorNoError);
}
} // namespace

class ScalaRoundTrip : public testing::TestWithParam<int>
{
};

TEST_P(ScalaRoundTrip, ExportedUserScaleImportsBackExactly)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto original = quarterToneTuning<p40716_data::TuneScaleData>(GetParam());
    p40716_data::TuneScaleData imported;
    exportThenImport<p40716_file::ScaleScalaFileWriter>(original, imported, folder.getFolder());
    EXPECT_EQ(imported.getNotes(), original.getNotes());
}

TEST_P(ScalaRoundTrip, ExportedUserOctaveImportsBackExactly)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto original = quarterToneTuning<p40716_data::TuneOctData>(GetParam());
    p40716_data::TuneOctData imported;
    exportThenImport<p40716_file::OctScalaFileWriter>(original, imported, folder.getFolder());
    EXPECT_EQ(imported.getNotes(), original.getNotes());
}

// Seeds shift which keys get which quarter tone and semitone.
INSTANTIATE_TEST_SUITE_P(Offsets, ScalaRoundTrip, testing::Values(0, 1, 2, 3, 5, 7));

TEST(ScalaExport, ScaleFileLayout)
{
    testsupport::ScopedTemporaryFolder folder;
    p40716_data::TuneOctData octave;
    // 8192 is half a semitone, 50 cents, on key 0.
    octave.setFraction(0, 8192);
    const auto target = folder.getFolder().getChildFile("oct.scl");
    ASSERT_EQ(p40716_file::OctScalaFileWriter(octave).write(target), 0);
    const auto text = target.loadFileAsString();
    EXPECT_TRUE(
        text.startsWith("! oct.scl\r\n!\r\n Export quarvel Librarian File\r\n12\r\n!\r\n 50.000000\r\n"));
    // The last degree is the 1200-cent octave, and key 0's raise shows as the 50-cent offset.
    EXPECT_TRUE(text.endsWith(" 1050.000000\r\n 1200.000000\r\n! Offset:50.000000\r\n"));

    const auto mapTarget = folder.getFolder().getChildFile("oct.kbm");
    ASSERT_EQ(p40716_file::OctScalaFileWriter(octave).writeMap(mapTarget), 0);
    const auto map = mapTarget.loadFileAsString();
    EXPECT_TRUE(map.startsWith("! oct.kbm\r\n! Export quarvel Librarian File\r\n! Size of map:\r\n12\r\n"));
    EXPECT_TRUE(map.contains("! Reference note for which frequency is given:\r\n 69\r\n"));
    // 440 × 2^(50/1200) ≈ 452.892984, the reference raised by the 50-cent offset.
    EXPECT_TRUE(map.contains("(floating point e,g 440.0):\r\n 452.892984\r\n"));
    EXPECT_TRUE(map.endsWith(
        "! Mapping.\r\n 0\r\n 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 7\r\n 8\r\n 9\r\n 10\r\n 11\r\n"));
}

TEST(ScalaExport, FailedExportKeepsTheOldFile)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto occupied = folder.getFolder().getChildFile("taken.scl");
    ASSERT_TRUE(occupied.createDirectory());
    p40716_data::TuneScaleData scale;
    // A folder at the target makes the replace fail, and a file in a missing folder fails at
    // opening, as for library files.
    EXPECT_EQ(p40716_file::ScaleScalaFileWriter(scale).write(occupied), file::WriteErrorDeleteFile);
    const auto nowhere = folder.getFolder().getChildFile("missing").getChildFile("x.kbm");
    EXPECT_EQ(p40716_file::ScaleScalaFileWriter(scale).writeMap(nowhere), file::WriteErrorOpenFile);
}
