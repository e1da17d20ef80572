#include "app/p40716/backup/BackupFolder.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// The folder of backups: one file per write of the kind that holds what was overwritten,
// named by date, time and what, and no more than the newest hundred.
namespace
{
using p40716_application::BackupFolder;
using p40716_data::DeviceMemoryItems;
using p40716_data::LibraryData;

class Backups : public testing::Test
{
protected:
    BackupFolder folderAt(juce::Time time)
    {
        return BackupFolder(dir(), [time] { return time; });
    }

    juce::File dir() const { return temporary.getFolder().getChildFile("Backups"); }

    juce::StringArray names() const
    {
        juce::StringArray found;
        for (const auto& file : dir().findChildFiles(juce::File::findFiles, false))
            found.add(file.getFileName());
        found.sort(false);
        return found;
    }

    void expectNames(juce::StringArray expected) const
    {
        expected.sort(false);
        EXPECT_EQ(names(), expected);
    }

    testsupport::ScopedTemporaryFolder temporary;
    const juce::Time noon{2026, 11, 13, 12, 5, 9, 0, true};
    const LibraryData overwritten = testsupport::distinctLibrary(3);
};

TEST_F(Backups, AWriteOfEverythingKeepsALibraryFileNamedByTimeAndWhat)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::everything(), overwritten).wasOk());

    expectNames({"2026-12-13 12-05-09 Write all.qrvllib"});
    LibraryData read;
    ASSERT_EQ(p40716_file::LibraryFileReader(read).read(dir().getChildFile(names()[0])), 0);
    EXPECT_EQ(read, overwritten);
    EXPECT_EQ(folder.getLastKept(), juce::Array<juce::File>(dir().getChildFile(names()[0])));
}

TEST_F(Backups, AWriteOfProgramsKeepsOneProgramFileEach)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::programList({41, 4}), overwritten).wasOk());

    expectNames({"2026-12-13 12-05-09 Program 042.qrvlprog", "2026-12-13 12-05-09 Program 005.qrvlprog"});
    p40716_data::ProgramData read;
    ASSERT_EQ(p40716_file::ProgramFileReader(read).read(
                  dir().getChildFile("2026-12-13 12-05-09 Program 042.qrvlprog")),
              0);
    EXPECT_EQ(read, overwritten.program(41));
    EXPECT_EQ(folder.getLastKept().size(), 2);
}

TEST_F(Backups, AWriteOfATuningKeepsItsScaleOrOctaveFile)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userScale(2), overwritten).wasOk());
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userOctave(5), overwritten).wasOk());

    expectNames({"2026-12-13 12-05-09 User scale 3.qrvltuns", "2026-12-13 12-05-09 User octave 6.qrvltuno"});
    p40716_data::TuneScaleData scale;
    ASSERT_EQ(p40716_file::TuneScaleFileReader(scale).read(
                  dir().getChildFile("2026-12-13 12-05-09 User scale 3.qrvltuns")),
              0);
    EXPECT_EQ(scale.getNotes(), overwritten.scale(2).getNotes());
    p40716_data::TuneOctData octave;
    ASSERT_EQ(p40716_file::TuneOctFileReader(octave).read(
                  dir().getChildFile("2026-12-13 12-05-09 User octave 6.qrvltuno")),
              0);
    EXPECT_EQ(octave.getNotes(), overwritten.octave(5).getNotes());
}

TEST_F(Backups, TwoWritesInOneSecondKeepBothFiles)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userScale(0), overwritten).wasOk());
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userScale(0), overwritten).wasOk());

    expectNames(
        {"2026-12-13 12-05-09 User scale 1.qrvltuns", "2026-12-13 12-05-09 User scale 1 (2).qrvltuns"});
}

TEST_F(Backups, OnlyTheNewestHundredStayAndOtherFilesAreLeftAlone)
{
    ASSERT_TRUE(dir().createDirectory().wasOk());
    ASSERT_TRUE(dir().getChildFile("my notes.txt").replaceWithText("mine"));
    for (int i = 0; i < BackupFolder::maxKept + 5; ++i)
    {
        auto folder = folderAt(noon + juce::RelativeTime::minutes(i));
        ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userOctave(0), overwritten).wasOk());
    }

    EXPECT_EQ(names().size(), BackupFolder::maxKept + 1);
    EXPECT_TRUE(dir().getChildFile("my notes.txt").existsAsFile());
    EXPECT_FALSE(dir().getChildFile("2026-12-13 12-09-09 User octave 1.qrvltuno").exists());
    EXPECT_TRUE(dir().getChildFile("2026-12-13 12-10-09 User octave 1.qrvltuno").exists());
}

TEST_F(Backups, AreListedNewestFirstWithTheirTimeAndWhat)
{
    folderAt(noon).keepBackup(DeviceMemoryItems::everything(), overwritten);
    folderAt(noon + juce::RelativeTime::hours(1))
        .keepBackup(DeviceMemoryItems::programList({6}), overwritten);

    const auto entries = BackupFolder::list(dir());

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].what, "Program 007");
    EXPECT_EQ(entries[0].time, noon + juce::RelativeTime::hours(1));
    EXPECT_EQ(entries[1].what, "Write all");
    EXPECT_EQ(entries[1].time, noon);
    EXPECT_EQ(BackupFolder::list(dir(), 1).size(), 1u);
}

TEST_F(Backups, AFolderThatCannotBeMadeFails)
{
    ASSERT_TRUE(temporary.getFolder().getChildFile("Backups").replaceWithText("a file in the way"));
    auto folder = folderAt(noon);
    EXPECT_TRUE(folder.keepBackup(DeviceMemoryItems::everything(), overwritten).failed());
    EXPECT_TRUE(folder.getLastKept().isEmpty());
}

// "Open Backup" puts a program or tuning backup back where it was received from.
struct PlaceCase
{
    const char* fileName;
    int place;
};

void PrintTo(const PlaceCase& row, std::ostream* out)
{
    *out << row.fileName;
}

class BackupPlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(BackupPlace, ComesFromTheName)
{
    EXPECT_EQ(BackupFolder::placeOf(juce::File("/backups").getChildFile(GetParam().fileName)),
              GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Names, BackupPlace,
                         testing::Values(PlaceCase{"2026-12-13 18-40-12 Program 042.qrvlprog", 41},
                                         PlaceCase{"2026-12-13 18-40-12 Program 100 (2).qrvlprog", 99},
                                         PlaceCase{"2026-12-13 18-40-12 User scale 3.qrvltuns", 2},
                                         PlaceCase{"2026-12-13 18-40-12 User octave 6 (3).qrvltuno", 5},
                                         PlaceCase{"2026-12-13 18-40-12 Write all.qrvllib", -1},
                                         PlaceCase{"2026-12-13 18-40-12 Program x1.qrvlprog", -1},
                                         PlaceCase{"My Program 042.qrvlprog", -1}));
} // namespace
