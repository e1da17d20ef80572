/*
 * Checks the texts the status line shows about an exchange with the device. Item counts use the
 * singular for one, leave out any kind with zero, and join the rest with commas and a final "and".
 * Durations given in milliseconds are shown as seconds with one decimal. Backups are named by
 * file, or by folder with a file count, with the whole path kept for the tooltip.
 */
#include "app/p40716/report/ExchangeReport.h"

#include <gtest/gtest.h>

// The lines of the main window's status line about an exchange.
namespace
{
namespace report = p40716_application::exchange_report;
using p40716_data::DeviceMemoryItems;

// The numbers of programs, user scales and user octaves, and the exact text expected for them.
struct CountCase
{
    int programs, scales, octaves;
    const char* text;
};

void PrintTo(const CountCase& row, std::ostream* out)
{
    *out << row.text;
}

class CountedItems : public testing::TestWithParam<CountCase>
{
};

TEST_P(CountedItems, ListOnlyTheKindsThereAre)
{
    EXPECT_EQ(report::countedItems(GetParam().programs, GetParam().scales, GetParam().octaves),
              GetParam().text);
}

// With no items at all the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountedItems,
    testing::Values(CountCase{100, 6, 6, "100 programs, 6 user scales and 6 user octaves"},
                    CountCase{1, 0, 0, "1 program"}, CountCase{2, 1, 0, "2 programs and 1 user scale"},
                    CountCase{0, 0, 1, "1 user octave"},
                    CountCase{0, 2, 3, "2 user scales and 3 user octaves"}, CountCase{0, 0, 0, ""}));

TEST(ExchangeReport, SaysWhatWasDoneAndHowLongItTook)
{
    // 18351 ms is shown as 18.4 s.
    EXPECT_EQ(report::duration(18351), "18.4 s");
    EXPECT_EQ(report::received(DeviceMemoryItems::everything(), 18351),
              "Received 100 programs, 6 user scales and 6 user octaves in 18.4 s");
    // true adds "; verified", and a single backup file is named by its file name only.
    EXPECT_EQ(report::wrote(DeviceMemoryItems::userScale(2), 260, true, {juce::File("/b/x.qrvltuns")}),
              "Wrote 1 user scale in 0.3 s; verified; backup in x.qrvltuns");
    // Several backup files are named by their folder "w" and how many there are.
    EXPECT_EQ(report::wrote(DeviceMemoryItems::programList({1, 2, 3}), 1000, false,
                            {juce::File("/b/w/1"), juce::File("/b/w/2"), juce::File("/b/w/3")}),
              "Wrote 3 programs in 1.0 s; backup in w (3 files)");
    // The lines of the detail text are joined with spaces into the one status line.
    EXPECT_EQ(report::failed("Write Library Data", 5000, "Time-out.", "No answer.\nNothing was written.",
                             {juce::File("/b/all.qrvllib")}),
              "Write Library Data failed after 5.0 s: Time-out. No answer. Nothing was written.; backup in "
              "all.qrvllib");
    EXPECT_EQ(report::done("Transmit", 100), "Transmit done in 0.1 s");
}

// The line names the backup briefly; its tooltip holds the whole path.
TEST(ExchangeReport, GivesTheBackupsWholePathForTheTooltip)
{
    // One file gives its own full path, several give their parent folder, and none gives an empty
    // string.
    EXPECT_EQ(report::backupPath({juce::File("/b/x.qrvltuns")}),
              juce::File("/b/x.qrvltuns").getFullPathName());
    EXPECT_EQ(report::backupPath({juce::File("/b/w/1"), juce::File("/b/w/2")}),
              juce::File("/b/w").getFullPathName());
    EXPECT_EQ(report::backupPath({}), "");
}

TEST(ExchangeReport, CountsTheStepsThatWentAgain)
{
    // Nothing is added for zero retries, "1 retry" for one, and the plural from two on.
    EXPECT_EQ(report::withRetries("Received 1 program in 5.1 s", 0), "Received 1 program in 5.1 s");
    EXPECT_EQ(report::withRetries("Received 1 program in 5.1 s", 1), "Received 1 program in 5.1 s; 1 retry");
    EXPECT_EQ(report::withRetries("Received 1 program in 10.2 s", 2),
              "Received 1 program in 10.2 s; 2 retries");
}
} // namespace
