/*
 * Runs `device write` once for each combination of a library or one-program write, with or without
 * --backup, with or without --verify, and with or without a device fault that stores a byte wrong:
 * 2 × 2 × 2 × 2 = 16 cases. The device starts from a state file holding another library, so the
 * backup and the state after the write can each be compared with their source. A separate test
 * makes the backup folder impossible to create and checks that the device then stays as it was.
 */
#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "support/GuardCaseName.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// `device write` with --backup and --verify against the virtual quarvel kept in a state file:
// the backup holds the state as it was before, the write lands, and a device that stores a
// byte wrong is caught by --verify only.
namespace
{
using clitest::runQrvl;
using p40716_data::LibraryData;

struct WriteCase
{
    const char* name;
    std::vector<const char*> write; // the command line before the guard options
    // Chooses the backup file name, the record read back, and the program index checked
    // afterwards.
    bool oneProgram;
    // Appears after "Differing: " in the verify error.
    const char* wrongItem; // what the verify failure names
};

void PrintTo(const WriteCase& row, std::ostream* out)
{
    *out << row.name;
}

// A whole library and program 42 alone, each combined with every guard setting.
std::vector<WriteCase> writeCases()
{
    return {{"Library", {"device", "write", "lib.qrvllib"}, false, "Program 1"},
            {"Program", {"device", "write", "prog.qrvlprog", "--program", "42"}, true, "Program 42"}};
}

using GuardedWriteCase = std::tuple<WriteCase, bool /* backup */, bool /* verify */, bool /* stores wrong */>;

// Each case gets a fresh folder, the fixtures, and a state file written from stateBefore.
class QrvlGuardedWrite : public testing::TestWithParam<GuardedWriteCase>
{
protected:
    void SetUp() override
    {
        clitest::writeFixtures(dir());
        // The device starts as another library than the one written.
        ASSERT_EQ(p40716_file::LibraryFileWriter(stateBefore).write(dir().getChildFile("state.qrvllib")), 0);
    }

    const juce::File& dir() const { return folder.getFolder(); }

    testsupport::ScopedTemporaryFolder folder;
    // The in-class initializer runs at construction, so stateBefore exists when SetUp writes it.
    const LibraryData stateBefore = testsupport::distinctLibrary(9);
};

TEST_P(QrvlGuardedWrite, KeepsTheStateBeforeWritesAndVerifies)
{
    const auto& [kind, backup, verify, storesWrong] = GetParam();
    juce::StringArray arguments;
    for (const auto* word : kind.write)
        arguments.add(word);
    // --yes is always given, so no case waits for confirmation on standard input.
    arguments.addArray({"--virtual-device=state.qrvllib", "--yes"});
    if (backup)
        arguments.addArray({"--backup", "kept"});
    if (verify)
        arguments.add("--verify");
    if (storesWrong)
        arguments.add("--virtual-fault=store-differs");

    const auto run = runQrvl(arguments, dir());

    // A wrong store is caught only under --verify; without it the run still exits 0.
    const bool caught = verify && storesWrong;
    EXPECT_EQ(run.exitStatus, caught ? 1 : 0) << run.err;
    if (caught)
    {
        EXPECT_NE(run.err.find(
                      std::string("error 10: The quarvel holds other data than was written.\nDiffering: ") +
                      kind.wrongItem + "\n"),
                  std::string::npos)
            << run.err;
    }
    // "verified" is printed exactly when verify ran and found nothing wrong.
    EXPECT_EQ(run.out.find("verified") != std::string::npos, verify && !caught) << run.out;

    // The backup, beside the folder's record of the writes.
    const auto kept = dir().getChildFile("kept").findChildFiles(juce::File::findFiles, false, "*.qrvl*");
    ASSERT_EQ(kept.size(), backup ? 1 : 0);
    EXPECT_EQ(dir().getChildFile("kept/Backups.xml").existsAsFile(), backup);
    if (backup)
    {
        const auto& file = kept.getFirst();
        EXPECT_NE(run.out.find("backup: " + file.getFullPathName().toStdString()), std::string::npos)
            << run.out;
        if (kind.oneProgram)
        {
            // Program 42 appears in the backup's name zero-padded to three digits.
            EXPECT_TRUE(file.getFileName().endsWith(" Program 042.qrvlprog")) << file.getFileName();
            p40716_data::ProgramData program;
            ASSERT_EQ(p40716_file::ProgramFileReader(program).read(file), 0);
            // The backup holds program 42 as the device had it before the write, index 41.
            EXPECT_EQ(program.getImage(), stateBefore.program(41).getImage());
        }
        else
        {
            // A library write backs up every program, scale and octave.
            EXPECT_TRUE(file.getFileName().endsWith(" Write all.qrvllib")) << file.getFileName();
            LibraryData library;
            ASSERT_EQ(p40716_file::LibraryFileReader(library).read(file), 0);
            for (int i = 0; i < LibraryData::numPrograms; ++i)
                EXPECT_EQ(library.program(i).getImage(), stateBefore.program(i).getImage()) << i;
            for (int i = 0; i < LibraryData::numScales; ++i)
                EXPECT_EQ(library.scale(i).getNotes(), stateBefore.scale(i).getNotes()) << i;
            for (int i = 0; i < LibraryData::numOctaves; ++i)
                EXPECT_EQ(library.octave(i).getNotes(), stateBefore.octave(i).getNotes()) << i;
        }
    }

    LibraryData after;
    ASSERT_EQ(p40716_file::LibraryFileReader(after).read(dir().getChildFile("state.qrvllib")), 0);
    // The program checked is the first one written: index 41 for program 42, or index 0 for the
    // library.
    const int checked = kind.oneProgram ? 41 : 0;
    const auto written =
        kind.oneProgram ? testsupport::distinctProgram(5) : clitest::fixtureLibrary().program(0);
    // The device holds the written image exactly when no fault was set, whether or not verify ran.
    EXPECT_EQ(after.program(checked).getImage() == written.getImage(), !storesWrong);
}

// The name generator turns each tuple into a readable test name.
INSTANTIATE_TEST_SUITE_P(WriteWithGuards, QrvlGuardedWrite,
                         testing::Combine(testing::ValuesIn(writeCases()), testing::Bool(), testing::Bool(),
                                          testing::Bool()),
                         [](const auto& testInfo) { return testsupport::guardCaseName(testInfo.param); });

TEST(QrvlGuardedWriteFailure, ABackupThatCannotBeWrittenWritesNothing)
{
    testsupport::ScopedTemporaryFolder folder;
    clitest::writeFixtures(folder.getFolder());
    // A plain file named "kept" stands where the backup folder must go, so the backup cannot be
    // made.
    ASSERT_TRUE(folder.getFolder().getChildFile("kept").replaceWithText("a file, not a folder"));

    const auto run = runQrvl(
        {"device", "write", "lib.qrvllib", "--virtual-device=state.qrvllib", "--yes", "--backup", "kept"},
        folder.getFolder());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("error 9: Could not keep a backup of the quarvel.\nNothing was written. "),
              std::string::npos)
        << run.err;
    LibraryData after;
    // Even a refused write leaves a state file, written from the device as it started.
    ASSERT_EQ(p40716_file::LibraryFileReader(after).read(folder.getFolder().getChildFile("state.qrvllib")),
              0);
    // No state file existed, so the device started as a default library and program 1 still
    // matches it.
    EXPECT_EQ(after.program(0).getImage(), LibraryData().program(0).getImage());
}
} // namespace
