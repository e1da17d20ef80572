/*
 * Tests the note tables of scales and octaves and the conversion between stored fractions and
 * displayed note-plus-cents. Each key owns three 7-bit bytes (semitone, fraction high, fraction
 * low), and the fraction is the 14-bit value high << 7 | low. Typed tests run the shared behaviour
 * on both TuneScaleData and TuneOctData. Value-parameterised tables pin the TuningCents rounding
 * in both directions, and the remaining tests cover how a shifted key stores the semitone below
 * and how octave semitones carry a sign.
 */
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include "support/TuneKindName.h"

#include <gtest/gtest.h>

#include <limits>

using p40716_data::DisplayedPitch;
using p40716_data::TuneOctData;
using p40716_data::TuneScaleData;
using p40716_data::TuningCents;

// Empty fixture; the type parameter alone selects the tune class.
template <typename Tune>
class TuneDataTest : public testing::Test
{
};

using TuneKinds = testing::Types<TuneScaleData, TuneOctData>;
TYPED_TEST_SUITE(TuneDataTest, TuneKinds, testsupport::TuneKindName);

namespace
{
// Byte i = (5i + 1) & 0x7F, giving 1, 6, 11 … 126, then 3 at i = 26. Every value fits 7 bits, and
// byte 0 already differs from the initial table, where key 0's semitone is 0.
template <typename Tune>
typename Tune::Notes patternedNotes()
{
    typename Tune::Notes notes;
    for (size_t i = 0; i < notes.size(); ++i)
        notes[i] = static_cast<juce::uint8>((i * 5 + 1) & 0x7F);
    return notes;
}

template <typename Tune>
Tune withTexts(const juce::String& programmer, const juce::String& comment)
{
    Tune tune;
    // auto deduces a copy, so the edited texts take effect only through setInformation.
    auto information = tune.getInformation();
    information.setProgrammer(programmer);
    information.setComment(comment);
    tune.setInformation(information);
    return tune;
}
} // namespace

TYPED_TEST(TuneDataTest, StartsWithEveryKeyOnItsOwnSemitone)
{
    const TypeParam tune;
    // One three-byte entry per key.
    EXPECT_EQ(static_cast<int>(tune.getNotes().size()), TypeParam::numKeys * 3);
    for (int key = 0; key < TypeParam::numKeys; ++key)
    {
        // The initial table is equal temperament: each key on its own semitone with zero fraction.
        EXPECT_EQ(tune.getSemitone(key), key);
        EXPECT_EQ(tune.getFractionHigh(key), 0);
        EXPECT_EQ(tune.getFractionLow(key), 0);
    }
    EXPECT_TRUE(tune.getInformation().getProgrammer().isEmpty());
    EXPECT_TRUE(tune.getInformation().getComment().isEmpty());
}

TYPED_TEST(TuneDataTest, PerKeySettersMaskToSevenBitsAndChangeOnlyTheirByte)
{
    TypeParam tune;
    const int key = TypeParam::numKeys - 1;
    // Values above 0x7F are masked: 0xC5 → 0x45, 0x92 → 0x12, 0xFF → 0x7F.
    tune.setSemitone(key, 0xC5);
    tune.setFractionHigh(key, 0x80 | 0x12);
    tune.setFractionLow(key, 0xFF);

    EXPECT_EQ(tune.getSemitone(key), 0x45);
    EXPECT_EQ(tune.getFractionHigh(key), 0x12);
    EXPECT_EQ(tune.getFractionLow(key), 0x7F);
    // (0x12 << 7) | 0x7F = 2304 + 127 = 2431.
    EXPECT_EQ(tune.getFraction(key), (0x12 << 7) | 0x7F);

    auto expected = TypeParam::getInitialNotes();
    // Key k occupies bytes 3k, 3k + 1 and 3k + 2; every other byte must remain as initialised.
    const auto at = static_cast<size_t>(key * 3);
    expected[at] = 0x45;
    expected[at + 1] = 0x12;
    expected[at + 2] = 0x7F;
    EXPECT_EQ(tune.getNotes(), expected);
}

TYPED_TEST(TuneDataTest, KeysOutsideTheTableAddressNothing)
{
    TypeParam tune;
    // Negative, one past the end, and INT_MAX, where key * 3 would overflow int.
    for (const int key : {-1, TypeParam::numKeys, std::numeric_limits<int>::max()})
    {
        tune.setSemitone(key, 5);
        tune.setFraction(key, 1000);
        EXPECT_EQ(tune.getSemitone(key), 0);
        EXPECT_EQ(tune.getFraction(key), 0);
    }
    // Setters ignore such keys and getters return 0, so the table stays initial.
    EXPECT_EQ(tune.getNotes(), TypeParam::getInitialNotes());
}

TYPED_TEST(TuneDataTest, SetNotesFromABlockTakesTheFirstBytesAndZeroFills)
{
    TypeParam tune;
    const auto notes = patternedNotes<TypeParam>();
    juce::MemoryBlock longer(notes.data(), notes.size());
    longer.append("xyz", 3);
    // Bytes beyond the table's size are ignored.
    tune.setNotes(longer);
    EXPECT_EQ(tune.getNotes(), notes);

    // A 4-byte block fills bytes 0–3 and zeroes the rest rather than keeping the initial
    // semitones.
    tune.setNotes(juce::MemoryBlock(notes.data(), 4));
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(tune.getNotes()[i], i < 4 ? notes[i] : 0) << "byte " << i;
}

TYPED_TEST(TuneDataTest, InitializeAndAssignChangeTheNotesButNeverTheTexts)
{
    auto target = withTexts<TypeParam>("target", "kept");
    auto source = withTexts<TypeParam>("source", "not copied");
    source.setNotes(patternedNotes<TypeParam>());

    // assign copies the notes only; the target's programmer and comment stay.
    target.assign(source);
    EXPECT_EQ(target.getNotes(), source.getNotes());
    EXPECT_EQ(target.getInformation().getProgrammer(), "target");
    EXPECT_EQ(target.getInformation().getComment(), "kept");

    // initialize restores the initial notes and also leaves the texts alone.
    target.initialize();
    EXPECT_EQ(target.getNotes(), TypeParam::getInitialNotes());
    EXPECT_EQ(target.getInformation().getProgrammer(), "target");
}

TYPED_TEST(TuneDataTest, CopiesCarryNotesAndTextsAndCompareEqual)
{
    auto source = withTexts<TypeParam>("p", "c");
    source.setNotes(patternedNotes<TypeParam>());

    // Copy construction, unlike assign, copies the texts as well.
    TypeParam copy = source;
    EXPECT_EQ(copy, source);

    copy.setFractionLow(0, copy.getFractionLow(0) ^ 1);
    EXPECT_NE(copy, source);
    // Equality covers the texts too: the same notes with a different comment compare unequal.
    EXPECT_NE(withTexts<TypeParam>("p", "other"), withTexts<TypeParam>("p", "c"));
}

// One row of the display table: the fraction stored under semitone 60, the expected offset of the
// shown note, the cents and the shift flag.
struct FractionDisplay
{
    int fraction;
    int noteAbove; // displayed note minus stored semitone
    int cents;
    // True when the fraction rounds to 50 cents or more and is shown as the next note with
    // negative cents.
    bool shiftedUp;
};

void PrintTo(const FractionDisplay& row, std::ostream* out)
{
    *out << "fraction " << row.fraction;
}

class DisplayedCents : public testing::TestWithParam<FractionDisplay>
{
};

TEST_P(DisplayedCents, RoundToWholeCentsAndShiftTheUpperHalf)
{
    const auto& expected = GetParam();
    TuneScaleData scale;
    scale.setSemitone(60, 60);
    // The rows match cents = round(fraction × 100 / 16384). For example, 81 → 0.4944 → 0 and 82 →
    // 0.5005 → 1. 8110 → 49.4995 → 49, while 8111 → 49.5056 → 50, shown as 61 − 50. 13107 → 80,
    // shown as 61 − 20, and 16383 → 99.99 → 100, shown as 61 + 0.
    scale.setFraction(60, expected.fraction);

    EXPECT_EQ(scale.getDisplayedPitch(60),
              (DisplayedPitch{60 + expected.noteAbove, expected.cents, expected.shiftedUp}));
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, DisplayedCents,
    testing::Values(FractionDisplay{0, 0, 0, false}, FractionDisplay{81, 0, 0, false},
                    FractionDisplay{82, 0, 1, false}, FractionDisplay{8028, 0, 49, false},
                    FractionDisplay{8110, 0, 49, false}, FractionDisplay{8111, 1, -50, true},
                    FractionDisplay{13107, 1, -20, true}, FractionDisplay{16302, 1, -1, true},
                    FractionDisplay{16383, 1, 0, true}));

// Inverse table: the cents typed for key 10, with the fraction and shift flag that
// setDisplayedCents must produce.
struct CentsToStore
{
    int cents;
    int fraction;
    bool shiftedUp;
};

void PrintTo(const CentsToStore& row, std::ostream* out)
{
    *out << row.cents << " cents";
}

class SettingDisplayedCents : public testing::TestWithParam<CentsToStore>
{
};

TEST_P(SettingDisplayedCents, StoresTheFractionAndLeavesTheSemitone)
{
    TuneScaleData scale;
    scale.setSemitone(10, 70);

    // Returns whether the key is shifted up; negative cents are stored as 100 + cents above the
    // note below.
    const bool shiftedUp = scale.setDisplayedCents(10, GetParam().cents);

    EXPECT_EQ(shiftedUp, GetParam().shiftedUp);
    EXPECT_EQ(scale.getFraction(10), GetParam().fraction);
    EXPECT_EQ(scale.getSemitone(10), 70);
}

// The rows match fraction = round(c × 163.84), clamped to 0…16383. For example, 1 → 164, 49 →
// 8028, −20 → 80 × 163.84 → 13107 and −50 → 8192. 100 → 16384 is clamped to 16383, while −101 and
// INT_MIN clamp to 0 and keep the shift.
INSTANTIATE_TEST_SUITE_P(Cents, SettingDisplayedCents,
                         testing::Values(CentsToStore{0, 0, false}, CentsToStore{1, 164, false},
                                         CentsToStore{49, 8028, false}, CentsToStore{-20, 13107, true},
                                         CentsToStore{-50, 8192, true}, CentsToStore{-100, 0, true},
                                         CentsToStore{-101, 0, true}, CentsToStore{99, 16220, false},
                                         CentsToStore{100, 16383, false}, CentsToStore{5000, 16383, false},
                                         CentsToStore{std::numeric_limits<int>::max(), 16383, false},
                                         CentsToStore{std::numeric_limits<int>::min(), 0, true}));

TEST(TuningCents, EveryDisplayedValueStoresAFractionThatShowsTheSameValue)
{
    // Walks every fraction from 0 to maxFraction at semitone 40.
    for (int fraction = 0; fraction <= TuningCents::maxFraction; ++fraction)
    {
        const auto shown = TuningCents::toDisplayed(40, fraction);
        ASSERT_GE(shown.cents, -50);
        ASSERT_LE(shown.cents, 49);
        // Fractions from 16302 on show as 0 cents on the next note; 0 cents typed in is never
        // shifted, so those keys fall back to the stored note.
        if (shown.shiftedUp && shown.cents == 0)
            continue;

        // The stored fraction may differ from the starting one (81 shows 0 cents, and 0 cents
        // stores 0), but it must display the same note, cents and shift.
        const auto stored = TuningCents::fractionForDisplayedCents(shown.cents);
        const auto shownAgain = TuningCents::toDisplayed(40, stored.fraction);
        ASSERT_EQ(stored.shiftedUp, shown.shiftedUp) << "fraction " << fraction;
        ASSERT_EQ(shownAgain, shown) << "fraction " << fraction;
    }
}

TEST(TuneScaleData, DisplayedNoteOfAShiftedKeyStoresTheSemitoneBelow)
{
    TuneScaleData scale;
    // A shifted display subtracts one before storing: shown 61 stores 60.
    scale.setDisplayedNote(5, 61, true);
    EXPECT_EQ(scale.getSemitone(5), 60);

    scale.setDisplayedNote(5, 61, false);
    EXPECT_EQ(scale.getSemitone(5), 61);

    // Shown 0 with a shift cannot go below 0, so it stores 0.
    scale.setDisplayedNote(5, 0, true);
    EXPECT_EQ(scale.getSemitone(5), 0);

    scale.setDisplayedNote(5, 128 + 61, true); // masked to 61 first
    EXPECT_EQ(scale.getSemitone(5), 60);
}

TEST(TuneOctData, SemitonesAreSignedSevenBitPositions)
{
    TuneOctData octave;
    octave.setSemitone(0, -1);
    // Octave semitones are 7-bit two's complement: −1 is stored as 0x7F and read back as −1, 0x40
    // reads as −64 and 0x3F as 63.
    EXPECT_EQ(octave.getSemitone(0), 0x7F);
    EXPECT_EQ(octave.getSemitoneValue(0), -1);
    EXPECT_EQ(octave.getDisplayedPitch(0), (DisplayedPitch{-1, 0, false}));

    octave.setSemitone(1, 0x40);
    EXPECT_EQ(octave.getSemitoneValue(1), -64);
    octave.setSemitone(2, 0x3F);
    EXPECT_EQ(octave.getSemitoneValue(2), 63);

    octave.setSemitone(3, -1);
    octave.setFraction(3, 16383);
    // Stored −1 with fraction 16383 rounds to 100 cents, so it is shown as note 0, 0 cents,
    // shifted.
    EXPECT_EQ(octave.getDisplayedPitch(3), (DisplayedPitch{0, 0, true}));
}

TEST(TuneOctData, DisplayedNoteOfAShiftedKeyStoresTheSemitoneBelowDownToMinusTwelve)
{
    TuneOctData octave;
    // Shown −1 with a shift stores −2.
    octave.setDisplayedNote(4, -1, true);
    EXPECT_EQ(octave.getSemitoneValue(4), -2);

    octave.setDisplayedNote(4, -11, true);
    EXPECT_EQ(octave.getSemitoneValue(4), -12);

    // −12 is the floor: shown −11 shifted stores −12, and shown −12 shifted stays −12.
    octave.setDisplayedNote(4, -12, true);
    EXPECT_EQ(octave.getSemitoneValue(4), -12);

    octave.setDisplayedNote(4, 7, false);
    EXPECT_EQ(octave.getSemitoneValue(4), 7);
}

TEST(TuneScaleData, ScaleSemitonesAreNeverSigned)
{
    TuneScaleData scale;
    // Scales have no sign: 0x7F reads as 127, not −1 as in an octave.
    scale.setSemitone(0, 0x7F);
    EXPECT_EQ(scale.getSemitoneValue(0), 127);
    EXPECT_EQ(scale.getDisplayedPitch(0).note, 127);
}
