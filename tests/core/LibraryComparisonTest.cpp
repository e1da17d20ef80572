/*
 * Drives LibraryComparison::compare with two copies of one distinct library. Each case edits one
 * or both copies and lists the places that must not compare as same. The test walks every program,
 * scale and octave result, checking status, differences and sameAs for listed places and same for
 * all others. It also checks that hasDifferences agrees with the list being non-empty. Helpers
 * flip image bits and read parameters back through ProgramParameters, so each edit is known to
 * change the wanted parameter, or in one case to leave it as it was.
 */
#include "data/p40716/LibraryComparison.h"
#include "data/p40716/ProgramParameters.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

// Two libraries compared place by place: each case changes the second side in a known way
// and lists the items that must differ; every other item must be "same".
namespace
{
using namespace p40716_data;
using D = ProgramDifference;
using Status = ComparisonStatus;

enum class Place
{
    program,
    scale,
    octave
};

// One place that must differ. sameAs is the first-side place its content came from, and it stays 0
// unless the status is moved.
struct Expected
{
    Place place;
    int number; // from 1
    ComparisonStatus status;
    std::vector<ProgramDifference> differences;
    int sameAs = 0;
};

struct ComparisonCase
{
    const char* name;
    // Receives both sides by reference; most cases edit only the second.
    std::function<void(LibraryContents& a, LibraryContents& b)> change;
    std::vector<Expected> expected;
};

void PrintTo(const ComparisonCase& c, std::ostream* os)
{
    *os << c.name;
}

LibraryContents side()
{
    return LibraryContents::whole(testsupport::distinctLibrary(1), true);
}

void flipBits(ProgramData& program, int offset, juce::uint8 bits)
{
    auto image = program.getImage();
    // XOR means flipping the same bits twice restores the byte, which lets the helpers undo a flip
    // that had the wrong effect.
    image[static_cast<size_t>(offset)] ^= bits;
    program.setImage(image);
}

// Changes a parameter row's value, whatever bits it lives in.
void changeRow(ProgramData& program, int row)
{
    const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup, row);
    ASSERT_TRUE(descriptor.has_value());
    const auto before = ProgramParameters::readParameter(program.getImage(), *descriptor);
    // Tries the byte's bits from the lowest up and keeps the first flip that changes the value.
    // For example, if the row reads only bits 4 to 6, the flips of bits 0 to 3 are undone and bit
    // 4 stays.
    for (int bit = 0; bit < 8 && ProgramParameters::readParameter(program.getImage(), *descriptor) == before;
         ++bit)
    {
        flipBits(program, descriptor->offset, static_cast<juce::uint8>(1 << bit));
        if (ProgramParameters::readParameter(program.getImage(), *descriptor) == before)
            flipBits(program, descriptor->offset, static_cast<juce::uint8>(1 << bit));
    }
    // Fails the case if no single bit of the row's byte changes its value.
    ASSERT_NE(ProgramParameters::readParameter(program.getImage(), *descriptor), before);
}

void setProgrammer(ProgramData& program, const juce::String& programmer)
{
    auto information = program.getInformation();
    information.setProgrammer(programmer);
    program.setInformation(information);
}

void setComment(ProgramData& program, const juce::String& comment)
{
    auto information = program.getInformation();
    information.setComment(comment);
    program.setInformation(information);
}

std::vector<ComparisonCase> comparisonCases()
{
    // Expected places count from 1 while library indices count from 0, so program(2) is place 3.
    return {
        {"Identical", [](auto&, auto&) {}, {}},
        {"Name",
         [](auto&, auto& b) { b.library.program(2).setName("Other name"); },
         {{Place::program, 3, Status::changed, {D::name}}}},
        {"Vco1",
         [](auto&, auto& b) { changeRow(b.library.program(0), ProgramParameters::vco1WaveRow); },
         {{Place::program, 1, Status::changed, {D::vco1}}}},
        {"Vco2",
         [](auto&, auto& b) { changeRow(b.library.program(9), ProgramParameters::vco2WaveRow); },
         {{Place::program, 10, Status::changed, {D::vco2}}}},
        {"SliderAndMicrotuning",
         [](auto&, auto& b)
         {
             // Two rows in one program yield both differences, listed in the enum's order as
             // everywhere below.
             changeRow(b.library.program(99), ProgramParameters::sliderAssignRow);
             changeRow(b.library.program(99), ProgramParameters::scaleSetRow);
         },
         {{Place::program, 100, Status::changed, {D::slider, D::microtuning}}}},
        {"OtherByte",
         [](auto&, auto& b) { flipBits(b.library.program(4), 200, 0x01); },
         {{Place::program, 5, Status::changed, {D::other}}}},
        {"OtherBitBesideAWave",
         [](auto&, auto& b)
         {
             // The wave takes some bits of its byte; the rest of the byte is "other".
             auto& program = b.library.program(6);
             const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup,
                                                                      ProgramParameters::vco1WaveRow);
             const auto wave = ProgramParameters::readParameter(program.getImage(), *descriptor);
             // Keeps the first single-bit flip that leaves the wave value as it was, so the byte
             // differs but the wave does not. A flip that changes the wave is undone and the next
             // bit is tried.
             for (int bit = 0; bit < 8; ++bit)
             {
                 flipBits(program, descriptor->offset, static_cast<juce::uint8>(1 << bit));
                 if (ProgramParameters::readParameter(program.getImage(), *descriptor) == wave)
                     return;
                 flipBits(program, descriptor->offset, static_cast<juce::uint8>(1 << bit));
             }
         },
         {{Place::program, 7, Status::changed, {D::other}}}},
        {"EverythingOfOneProgram",
         [](auto&, auto& b)
         {
             auto& program = b.library.program(11);
             program.setName("All new");
             changeRow(program, ProgramParameters::vco1WaveRow);
             changeRow(program, ProgramParameters::vco2WaveRow);
             changeRow(program, ProgramParameters::sliderAssignRow);
             changeRow(program, ProgramParameters::scaleSetRow);
             flipBits(program, 300, 0x10);
             setProgrammer(program, "someone else");
             setComment(program, "another comment");
         },
         {{Place::program,
           12,
           Status::changed,
           {D::name, D::vco1, D::vco2, D::slider, D::microtuning, D::other, D::programmer, D::comment}}}},
        {"TextsOnly",
         [](auto&, auto& b)
         {
             setProgrammer(b.library.program(20), "someone else");
             setComment(b.library.program(21), "another comment");
         },
         {{Place::program, 21, Status::changed, {D::programmer}},
          {Place::program, 22, Status::changed, {D::comment}}}},
        {"TextsOfASideWithoutTexts",
         [](auto&, auto& b)
         {
             setProgrammer(b.library.program(20), "someone else");
             // Once the second side carries no texts, its programmer change is not reported, so
             // nothing differs.
             b.carriesTexts = false;
         },
         {}},
        // Moved: the place's sound left its old place, which now holds something else.
        {"Swapped",
         [](auto& a, auto& b)
         {
             // Each of the two places now holds the other's first-side program, so both are moved
             // and each sameAs names the other place.
             b.library.program(5) = a.library.program(9);
             b.library.program(9) = a.library.program(5);
         },
         {{Place::program, 6, Status::moved, {}, 10}, {Place::program, 10, Status::moved, {}, 6}}},
        {"MovedAndTheOldPlaceRewritten",
         [](auto& a, auto& b)
         {
             // Scale place 1 takes place 6's old content and is moved. Place 6 gets content found
             // nowhere on the first side, so it is only changed.
             b.library.scale(0) = a.library.scale(5);
             b.library.scale(5) = testsupport::distinctScale(77);
         },
         {{Place::scale, 1, Status::moved, {}, 6}, {Place::scale, 6, Status::changed, {}}}},
        // Only changed: the sound equal to the place's new one is still in its own place.
        {"CopiedWithTheOriginalStillThere",
         [](auto& a, auto& b)
         {
             // First-side place 10 becomes place 6's program renamed, and the second side holds it
             // at both 6 and 10. Place 6 therefore differs from its own old content only by name.
             a.library.program(9) = a.library.program(5);
             a.library.program(9).setName("Source");
             b.library.program(9) = a.library.program(9);
             b.library.program(5) = a.library.program(9);
         },
         {{Place::program, 6, Status::changed, {D::name}}}},
        {"InitialisedWhileTheFirstSideHasABlankProgram",
         [](auto& a, auto& b)
         {
             // Place 57 is blank on both sides. The second side's blank place 4 equals it, but
             // because place 57 still holds that blank, place 4 is changed by name, not moved.
             a.library.program(56) = ProgramData();
             b.library.program(56) = ProgramData();
             a.library.program(3) = ProgramData();
             a.library.program(3).setName("Before");
             b.library.program(3) = ProgramData();
         },
         {{Place::program, 4, Status::changed, {D::name}}}},
        {"CopiedFromAPlaceTheSecondSideDoesNotHold",
         [](auto& a, auto& b)
         {
             // A place the second side does not hold is reported missing and does not count as
             // vacated. So place 6, which holds first-side place 10's program, is still only
             // changed.
             b.programs[9] = false;
             a.library.program(9) = a.library.program(5);
             a.library.program(9).setName("Source");
             b.library.program(5) = a.library.program(9);
         },
         {{Place::program, 6, Status::changed, {D::name}}, {Place::program, 10, Status::missing, {}}}},
        {"ChangedTunings",
         [](auto&, auto& b)
         {
             b.library.scale(2) = testsupport::distinctScale(99);
             b.library.octave(5) = testsupport::distinctOctave(99);
         },
         {{Place::scale, 3, Status::changed, {}}, {Place::octave, 6, Status::changed, {}}}},
        {"ProgramFileHoldsProgramOneOnly",
         [](auto&, auto& b)
         {
             // Only program 1 is held, giving 99 + 6 + 6 = 111 missing places and none changed.
             b.programs.fill(false);
             b.scales.fill(false);
             b.octaves.fill(false);
             b.programs[0] = true;
         },
         []
         {
             std::vector<Expected> missing;
             for (int n = 2; n <= LibraryData::numPrograms; ++n)
                 missing.push_back({Place::program, n, Status::missing, {}});
             for (int n = 1; n <= LibraryData::numScales; ++n)
                 missing.push_back({Place::scale, n, Status::missing, {}});
             for (int n = 1; n <= LibraryData::numOctaves; ++n)
                 missing.push_back({Place::octave, n, Status::missing, {}});
             return missing;
         }()},
        {"MissingOnTheFirstSide",
         [](auto& a, auto&) { a.octaves[2] = false; },
         {{Place::octave, 3, Status::missing, {}}}},
    };
}

class Comparison : public testing::TestWithParam<ComparisonCase>
{
};

TEST_P(Comparison, ReportsExactlyTheChangedItems)
{
    auto a = side();
    auto b = side();
    GetParam().change(a, b);

    const auto result = LibraryComparison::compare(a, b);

    // The result sizes are fixed whatever places a side holds.
    ASSERT_EQ(result.programs.size(), 100u);
    ASSERT_EQ(result.scales.size(), 6u);
    ASSERT_EQ(result.octaves.size(), 6u);
    // The array follows the Place enum's order, which the cast in the match below relies on.
    const std::vector<ComparedItem>* lists[] = {&result.programs, &result.scales, &result.octaves};
    for (int place = 0; place < 3; ++place)
        for (const auto& item : *lists[place])
        {
            // Searches the expected list linearly; if a place is listed twice, the last entry
            // wins.
            const Expected* wanted = nullptr;
            for (const auto& e : GetParam().expected)
                if (static_cast<int>(e.place) == place && e.number == item.number)
                    wanted = &e;
            const auto where = "place " + std::to_string(place) + " number " + std::to_string(item.number);
            if (wanted == nullptr)
            {
                EXPECT_EQ(item.status, Status::same) << where;
                continue;
            }
            EXPECT_EQ(item.status, wanted->status) << where;
            EXPECT_EQ(item.differences, wanted->differences) << where;
            EXPECT_EQ(item.sameAs, wanted->sameAs) << where;
        }
    // The cases list exactly the places that are not same, so hasDifferences must be true just
    // when the list is non-empty.
    EXPECT_EQ(result.hasDifferences(), !GetParam().expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Libraries, Comparison, testing::ValuesIn(comparisonCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ComparisonWords, AreTheWordsTheToolPrints)
{
    EXPECT_STREQ(wordOf(Status::same), "same");
    EXPECT_STREQ(wordOf(Status::changed), "changed");
    EXPECT_STREQ(wordOf(Status::moved), "moved");
    EXPECT_STREQ(wordOf(Status::missing), "missing");
    const char* parts[] = {"name", "vco1", "vco2", "slider", "microtuning", "other", "programmer", "comment"};
    // The casts rely on the ProgramDifference values running from 0 to 7 in this order.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(wordOf(static_cast<D>(i)), parts[i]);
}
} // namespace
