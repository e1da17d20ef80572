/*
 * Checks `qrvl diff` output against changed.qrvllib, which SetUp derives from the fixture library:
 * program 3 renamed, programs 6 and 10 swapped, program 8 given a new comment, and scale 2
 * replaced. expectedJson builds the whole expected JSON, so a test lists only the entries that
 * differ. A parameterized table then checks the exit status for each kind of comparison and error,
 * with and without --exit-code.
 */
#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// `qrvl diff` between files and the virtual quarvel: the exact JSON and text it prints, and
// its exit status with and without --exit-code.
namespace
{
using clitest::runQrvl;
using p40716_data::LibraryData;

// The JSON of 100 programs, 6 scales and 6 octaves, all "same" except the given entries.
std::string expectedJson(const std::map<int, std::string>& programs,
                         const std::map<int, std::string>& scales = {},
                         const std::map<int, std::string>& octaves = {})
{
    // Builds one JSON array of `count` entries numbered from 1; a special entry's text goes in raw
    // after "status": and may add more keys, so {3, "\"moved\", \"sameAs\": 10"} gives {"number":
    // 3, "status": "moved", "sameAs": 10}.
    const auto list = [](int count, const std::map<int, std::string>& special)
    {
        std::string text = "[";
        for (int n = 1; n <= count; ++n)
        {
            // The separator goes only between entries, so the array never ends in a comma.
            if (n > 1)
                text += ", ";
            const auto found = special.find(n);
            text += "{\"number\": " + std::to_string(n) +
                    ", \"status\": " + (found != special.end() ? found->second : std::string("\"same\"")) +
                    "}";
        }
        return text + "]";
    };
    // Key order and the final newline are part of the exact output compared.
    return "{\"programs\": " + list(100, programs) + ", \"scales\": " + list(6, scales) +
           ", \"octaves\": " + list(6, octaves) + "}\n";
}

class QrvlDiff : public testing::Test
{
protected:
    void SetUp() override
    {
        clitest::writeFixtures(dir());
        auto changed = clitest::fixtureLibrary();
        // Indices are 0-based, so index 2 is program 3 in the output.
        changed.program(2).setName("Renamed");
        // Programs 6 and 10 change places.
        changed.program(5) = clitest::fixtureLibrary().program(9);
        changed.program(9) = clitest::fixtureLibrary().program(5);
        // Only the comment changes, so the diff names "comment" and nothing else for program 8.
        auto information = changed.program(7).getInformation();
        information.setComment("a new comment");
        changed.program(7).setInformation(information);
        // Index 1 is scale 2; it differs in its notes only, so the JSON gives it no differences
        // list.
        changed.scale(1) = testsupport::distinctScale(50);
        // ASSERT in SetUp stops the test before it runs against a missing file.
        ASSERT_EQ(p40716_file::LibraryFileWriter(changed).write(dir().getChildFile("changed.qrvllib")), 0);
    }

    const juce::File& dir() const { return folder.getFolder(); }

    testsupport::ScopedTemporaryFolder folder;
};

TEST_F(QrvlDiff, TwoLibrariesPrintTheExpectedJson)
{
    // Without --exit-code a difference still exits 0.
    const auto run = runQrvl({"diff", "lib.qrvllib", "changed.qrvllib", "--json"}, dir());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // Each moved program names, through sameAs, the number where its content sits in A.
    EXPECT_EQ(run.out, expectedJson({{3, "\"changed\", \"differences\": [\"name\"]"},
                                     {6, "\"moved\", \"sameAs\": 10"},
                                     {8, "\"changed\", \"differences\": [\"comment\"]"},
                                     {10, "\"moved\", \"sameAs\": 6"}},
                                    {{2, "\"changed\""}}));
}

TEST_F(QrvlDiff, TextShowsOneLinePerDifferingItem)
{
    // With --exit-code a difference exits 1; the text lists only differing items, programs before
    // scales, numbered from 1.
    const auto run = runQrvl({"diff", "lib.qrvllib", "changed.qrvllib", "--exit-code"}, dir());
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_EQ(run.out, "program 3: changed name\n"
                       "program 6: moved, same as program 10 of A\n"
                       "program 8: changed comment\n"
                       "program 10: moved, same as program 6 of A\n"
                       "scale 2: changed\n");
}

TEST_F(QrvlDiff, TheDeviceHoldingTheFileIsTheSame)
{
    // The device keeps no texts, so the texts of the file do not count.
    const auto run = runQrvl(
        {"diff", "device", "lib.qrvllib", "--virtual-device=lib.qrvllib", "--json", "--exit-code"}, dir());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, expectedJson({}));
}

TEST_F(QrvlDiff, AProgramFileHoldsProgramOneOnly)
{
    // A program file is compared as a library holding only program 1; every other entry of it is
    // missing.
    const auto run = runQrvl({"diff", "prog.qrvlprog", "lib.qrvllib", "--json"}, dir());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // rfind at position 0 checks that the output starts with this prefix; the rest of program 1's
    // differences list is not pinned down.
    EXPECT_EQ(run.out.rfind(
                  "{\"programs\": [{\"number\": 1, \"status\": \"changed\", \"differences\": [\"name\", ", 0),
              0u)
        << run.out;
    for (const auto* missing :
         {"{\"number\": 2, \"status\": \"missing\"}", "{\"number\": 100, \"status\": \"missing\"}]",
          "\"scales\": [{\"number\": 1, \"status\": \"missing\"}",
          "\"octaves\": [{\"number\": 1, \"status\": \"missing\"}"})
        EXPECT_NE(run.out.find(missing), std::string::npos) << missing;
}

// With --exit-code the status says what diff(1)'s does: 0 the same, 1 different, 2 trouble.
struct DiffStatusCase
{
    // Also the name of the generated test, through the name generator at the end of the table.
    const char* name;
    std::vector<const char*> arguments;
    int exitStatus;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const DiffStatusCase& c, std::ostream* os)
{
    *os << c.name;
}

// Inherits QrvlDiff, so each case gets the fixtures and changed.qrvllib from its SetUp.
class QrvlDiffStatus : public QrvlDiff, public testing::WithParamInterface<DiffStatusCase>
{
};

TEST_P(QrvlDiffStatus, TellsSameDifferentAndTroubleApart)
{
    // runQrvl takes a StringArray; the table keeps plain C strings.
    juce::StringArray arguments;
    for (const auto* argument : GetParam().arguments)
        arguments.add(argument);

    const auto run = runQrvl(arguments, dir());

    // Both streams are printed on failure, since an unexpected status may come with either.
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.out << run.err;
}

// A missing second side exits 2 with or without --exit-code, while an unreadable file exits 2 only
// with it and 1 without.
INSTANTIATE_TEST_SUITE_P(
    ExitStatuses, QrvlDiffStatus,
    testing::Values(
        DiffStatusCase{"Same", {"diff", "lib.qrvllib", "lib.qrvllib", "--exit-code"}, 0},
        DiffStatusCase{"Different", {"diff", "lib.qrvllib", "changed.qrvllib", "--exit-code"}, 1},
        DiffStatusCase{
            "DifferentAsJson", {"diff", "lib.qrvllib", "changed.qrvllib", "--json", "--exit-code"}, 1},
        DiffStatusCase{"UnreadableA", {"diff", "notzip.qrvllib", "lib.qrvllib", "--exit-code"}, 2},
        DiffStatusCase{"MissingB", {"diff", "lib.qrvllib", "missing.qrvllib", "--exit-code"}, 2},
        DiffStatusCase{"DeviceNotFound",
                       {"diff", "device", "lib.qrvllib", "--in", "no such input", "--out", "no such output",
                        "--exit-code"},
                       2},
        DiffStatusCase{"OnlyOneSide", {"diff", "lib.qrvllib", "--exit-code"}, 2},
        DiffStatusCase{"BothDevice", {"diff", "device", "device", "--exit-code"}, 2},
        DiffStatusCase{"NotComparable", {"diff", "lib.qrvllib", "12tet.scl", "--exit-code"}, 2},
        // Without --exit-code a difference is no failure, and a failure is 1 as in every command.
        DiffStatusCase{"DifferentWithoutExitCode", {"diff", "lib.qrvllib", "changed.qrvllib"}, 0},
        DiffStatusCase{"UnreadableWithoutExitCode", {"diff", "notzip.qrvllib", "lib.qrvllib"}, 1},
        DiffStatusCase{"OnlyOneSideWithoutExitCode", {"diff", "lib.qrvllib"}, 2}),
    [](const testing::TestParamInfo<DiffStatusCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(QrvlDiff, ASyxOfTheLibraryDiffersInNothingButCarriesNoTexts)
{
    // Empty output and status 0: the texts the .syx lacks are not counted as differences.
    const auto run = runQrvl({"diff", "lib.syx", "lib.qrvllib", "--exit-code"}, dir());
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}
} // namespace
