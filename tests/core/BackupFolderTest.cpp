/*
 * Checks BackupFolder's keepBackup, list, getLastKept and placeOf. Each Backups test gets a fresh
 * temporary folder and a BackupFolder whose clock returns a chosen time, so the date-and-time
 * prefix of every name is known in advance. What was kept is read back with the matching file
 * reader and compared with the library given as overwritten. The pruning tests make maxKept plus a
 * few writes at one-minute steps, then check which names are left and that files no backup made
 * are still there. A last parameterised suite checks placeOf against a table of file names.
 */
#include "app/p40716/backup/BackupFolder.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// The folder of backups: one backup per write, a file of the kind that holds what was
// overwritten or a folder of program files, named by date, time and what; no more than the
// newest hundred writes by the time they began, and nothing deleted that a backup did not make.
namespace
{
using p40716_application::BackupFolder;
using p40716_data::DeviceMemoryItems;
using p40716_data::LibraryData;

// The backups go in the child folder "Backups" of the temporary folder; the first tests never
// create it, so keepBackup is expected to make it when it is absent.
class Backups : public testing::Test
{
protected:
    BackupFolder folderAt(juce::Time time)
    {
        // The lambda captures one fixed time, so every keepBackup through the returned folder is
        // stamped with the same second; tests that need writes at different times make a new
        // folder for each time.
        return BackupFolder(dir(), [time] { return time; });
    }

    juce::File dir() const { return temporary.getFolder().getChildFile("Backups"); }

    // The backups and other files in the folder, without the manifest.
    juce::StringArray names() const
    {
        juce::StringArray found;
        // Only the top level is listed, so the program files inside a several-program folder are
        // not counted; the case-sensitive sort keeps the order independent of the file system.
        for (const auto& file : dir().findChildFiles(juce::File::findFilesAndDirectories, false))
            if (file.getFileName() != "Backups.xml")
                found.add(file.getFileName());
        found.sort(false);
        return found;
    }

    // Because ASSERT_TRUE sits in a void helper, a failed keep returns from this helper only and
    // the calling test goes on.
    void keepAt(juce::Time time, const DeviceMemoryItems& items)
    {
        ASSERT_TRUE(folderAt(time).keepBackup(items, overwritten).wasOk());
    }

    juce::StringArray listedWhats() const
    {
        juce::StringArray whats;
        // list gives entries newest first, so the whats come back in that order.
        for (const auto& entry : BackupFolder::list(dir()))
            whats.add(entry.what);
        return whats;
    }

    // Sorting the expected names the same way as names() makes the comparison ignore the order in
    // which a test writes them.
    void expectNames(juce::StringArray expected) const
    {
        expected.sort(false);
        EXPECT_EQ(names(), expected);
    }

    testsupport::ScopedTemporaryFolder temporary;
    // JUCE counts months from zero and this is local time, so the 11 here shows as month 12 in
    // every backup name and the clock part reads 12-05-09.
    const juce::Time noon{2026, 11, 13, 12, 5, 9, 0, true};
    // The library handed to every keepBackup as what was overwritten; the read-back programs,
    // scales and octaves are compared with its parts.
    const LibraryData overwritten = testsupport::distinctLibrary(3);
};

TEST_F(Backups, AWriteOfEverythingKeepsALibraryFileNamedByTimeAndWhat)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::everything(), overwritten).wasOk());

    // One write of everything gives one library file, and getLastKept then names exactly that
    // file.
    expectNames({"2026-12-13 12-05-09 Write all.qrvllib"});
    LibraryData read;
    ASSERT_EQ(p40716_file::LibraryFileReader(read).read(dir().getChildFile(names()[0])), 0);
    EXPECT_EQ(read, overwritten);
    EXPECT_EQ(folder.getLastKept(), juce::Array<juce::File>(dir().getChildFile(names()[0])));
}

TEST_F(Backups, AWriteOfOneProgramKeepsItsProgramFile)
{
    auto folder = folderAt(noon);
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::programList({41}), overwritten).wasOk());

    // Places are zero-based and names one-based with three digits: place 41 becomes "Program 042".
    expectNames({"2026-12-13 12-05-09 Program 042.qrvlprog"});
    p40716_data::ProgramData read;
    ASSERT_EQ(p40716_file::ProgramFileReader(read).read(
                  dir().getChildFile("2026-12-13 12-05-09 Program 042.qrvlprog")),
              0);
    EXPECT_EQ(read, overwritten.program(41));
    EXPECT_EQ(folder.getLastKept().size(), 1);
}

TEST_F(Backups, AWriteOfSeveralProgramsKeepsOneFolderWithAProgramFileEach)
{
    auto folder = folderAt(noon);
    // Two places give one folder named by their count, with place 4 inside as "Program 005";
    // getLastKept lists both program files, while list shows the folder as a single entry.
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::programList({41, 4}), overwritten).wasOk());

    expectNames({"2026-12-13 12-05-09 2 programs"});
    const auto writeFolder = dir().getChildFile("2026-12-13 12-05-09 2 programs");
    p40716_data::ProgramData read;
    ASSERT_EQ(p40716_file::ProgramFileReader(read).read(writeFolder.getChildFile("Program 042.qrvlprog")), 0);
    EXPECT_EQ(read, overwritten.program(41));
    EXPECT_TRUE(writeFolder.getChildFile("Program 005.qrvlprog").existsAsFile());
    EXPECT_EQ(folder.getLastKept().size(), 2);
    ASSERT_EQ(BackupFolder::list(dir()).size(), 1u);
    EXPECT_EQ(BackupFolder::list(dir())[0].file, writeFolder);
    EXPECT_EQ(BackupFolder::list(dir())[0].what, "2 programs");
}

TEST_F(Backups, AWriteOfATuningKeepsItsScaleOrOctaveFile)
{
    auto folder = folderAt(noon);
    // Scale place 2 and octave place 5 are named "User scale 3" and "User octave 6", each with its
    // own extension.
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
    // The second name in the same second gets " (2)" before the extension instead of replacing the
    // first file.
    ASSERT_TRUE(folder.keepBackup(DeviceMemoryItems::userScale(0), overwritten).wasOk());

    expectNames(
        {"2026-12-13 12-05-09 User scale 1.qrvltuns", "2026-12-13 12-05-09 User scale 1 (2).qrvltuns"});
}

TEST_F(Backups, OnlyTheNewestHundredStayAndOtherFilesAreLeftAlone)
{
    ASSERT_TRUE(dir().createDirectory().wasOk());
    ASSERT_TRUE(dir().getChildFile("my notes.txt").replaceWithText("mine"));
    // maxKept + 5 writes one minute apart: the five oldest, at minutes 0 to 4, are pruned, so
    // 12-09-09 is gone and 12-10-09 stays, and the notes file brings the count to maxKept + 1.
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

// A "Write all" backup, then one write of all 100 programs: two writes, both kept.
TEST_F(Backups, ALibraryBackupOutlivesAWriteOfAHundredPrograms)
{
    keepAt(noon, DeviceMemoryItems::everything());
    std::vector<int> all;
    // All places from 0 to numPrograms - 1 go in one write; pruning counts it as one write, not as
    // a hundred files, so the earlier library backup stays.
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        all.push_back(i);
    keepAt(noon + juce::RelativeTime::minutes(1), DeviceMemoryItems::programList(all));

    EXPECT_EQ(listedWhats(), juce::StringArray({"100 programs", "Write all"}));
    EXPECT_TRUE(dir().getChildFile("2026-12-13 12-05-09 Write all.qrvllib").existsAsFile());
}

TEST_F(Backups, AFileNamedLikeABackupSurvivesAHundredAndOneWrites)
{
    ASSERT_TRUE(dir().createDirectory().wasOk());
    // The name starts like a backup's date and time, yet no write made it: list leaves it out,
    // which is why it holds exactly maxKept entries after maxKept + 1 writes, and pruning leaves
    // its text unchanged.
    const auto notes = dir().getChildFile("2020-01-01 00-00-00 notes.txt");
    ASSERT_TRUE(notes.replaceWithText("mine"));
    for (int i = 0; i < BackupFolder::maxKept + 1; ++i)
        keepAt(noon + juce::RelativeTime::minutes(i), DeviceMemoryItems::userScale(0));

    EXPECT_TRUE(notes.existsAsFile());
    EXPECT_EQ(notes.loadFileAsString(), "mine");
    EXPECT_EQ(BackupFolder::list(dir()).size(), static_cast<size_t>(BackupFolder::maxKept));
}

// Two writes in one second: the second's name carries "(2)", which sorts before the first's
// name; the first write is still the older one and goes first.
TEST_F(Backups, TheOldestWriteByItsStartGoesFirstWhateverItsName)
{
    // Both writes fall in second 12-05-09, so the later one gets "(2)"; the maxKept - 1 writes
    // that follow make maxKept + 1 in all, and only the write at 100 ms is pruned.
    keepAt(noon + juce::RelativeTime::milliseconds(100), DeviceMemoryItems::userOctave(0));
    keepAt(noon + juce::RelativeTime::milliseconds(600), DeviceMemoryItems::userOctave(0));
    for (int i = 1; i < BackupFolder::maxKept; ++i)
        keepAt(noon + juce::RelativeTime::minutes(i), DeviceMemoryItems::userScale(0));

    EXPECT_FALSE(dir().getChildFile("2026-12-13 12-05-09 User octave 1.qrvltuno").exists());
    EXPECT_TRUE(dir().getChildFile("2026-12-13 12-05-09 User octave 1 (2).qrvltuno").exists());
}

// Pruning a several-program write deletes its program files; a file someone added to its
// folder stays, with the folder.
TEST_F(Backups, PruningDeletesOnlyWhatTheBackupMade)
{
    keepAt(noon, DeviceMemoryItems::programList({1, 2}));
    const auto writeFolder = dir().getChildFile("2026-12-13 12-05-09 2 programs");
    ASSERT_TRUE(writeFolder.getChildFile("why.txt").replaceWithText("mine"));
    // Same second again, so this folder is named "2 programs (2)"; the maxKept writes that follow
    // prune both program writes, the first folder keeping only the added file and the second,
    // holding only its program files, being removed.
    keepAt(noon, DeviceMemoryItems::programList({3, 4}));
    for (int i = 1; i < BackupFolder::maxKept + 1; ++i)
        keepAt(noon + juce::RelativeTime::minutes(i), DeviceMemoryItems::userScale(0));

    EXPECT_TRUE(writeFolder.getChildFile("why.txt").existsAsFile());
    EXPECT_FALSE(writeFolder.getChildFile("Program 002.qrvlprog").exists());
    EXPECT_FALSE(dir().getChildFile("2026-12-13 12-05-09 2 programs (2)").exists());
}

// A manifest edited by hand cannot make a backup delete a file outside its folder.
TEST_F(Backups, AManifestNamingFilesOutsideTheFolderDeletesNothingThere)
{
    ASSERT_TRUE(dir().createDirectory().wasOk());
    const auto outside = temporary.getFolder().getChildFile("precious.qrvllib");
    ASSERT_TRUE(outside.replaceWithText("mine"));
    // The hand-written write has start time 0, older than every real write, so it is the first
    // pruned once maxKept + 1 writes are made; both its entry and its file name point one folder
    // up.
    ASSERT_TRUE(dir()
                    .getChildFile("Backups.xml")
                    .replaceWithText("<QuarvelBackups><Write Started=\"0\" Number=\"0\" What=\"x\" "
                                     "Entry=\"../precious.qrvllib\"><File Name=\"../precious.qrvllib\"/>"
                                     "</Write></QuarvelBackups>"));
    for (int i = 0; i < BackupFolder::maxKept + 1; ++i)
        keepAt(noon + juce::RelativeTime::minutes(i), DeviceMemoryItems::userScale(0));

    EXPECT_TRUE(outside.existsAsFile());
}

// Backups kept before the manifest existed stay listed and are never deleted.
TEST_F(Backups, TheEarlierLayoutIsListedAndKept)
{
    ASSERT_TRUE(dir().createDirectory().wasOk());
    // Written straight into the folder with a backup-style name and no manifest entry, the way
    // backups were kept before the manifest existed.
    const auto earlier = dir().getChildFile("2026-01-02 10-00-00 Program 005.qrvlprog");
    ASSERT_EQ(p40716_file::ProgramFileWriter(overwritten.program(4)).write(earlier), 0);
    keepAt(noon, DeviceMemoryItems::everything());

    // Newest first: the library write made at noon, then the program file written directly, whose
    // place 4 is read from "Program 005".
    EXPECT_EQ(listedWhats(), juce::StringArray({"Write all", "Program 005"}));
    EXPECT_EQ(BackupFolder::list(dir())[1].file, earlier);
    EXPECT_EQ(BackupFolder::placeOf(earlier), 4);

    // These maxKept writes are enough to prune the oldest write in the manifest, but the directly
    // written file is not one of them and survives.
    for (int i = 1; i < BackupFolder::maxKept + 1; ++i)
        keepAt(noon + juce::RelativeTime::minutes(i), DeviceMemoryItems::userScale(0));
    EXPECT_TRUE(earlier.existsAsFile());
}

TEST_F(Backups, AreListedNewestFirstWithTheirTimeAndWhat)
{
    // The results are not asserted here; the listing below is what the test checks.
    folderAt(noon).keepBackup(DeviceMemoryItems::everything(), overwritten);
    folderAt(noon + juce::RelativeTime::hours(1))
        .keepBackup(DeviceMemoryItems::programList({6}), overwritten);

    const auto entries = BackupFolder::list(dir());

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].what, "Program 007");
    EXPECT_EQ(entries[0].time, noon + juce::RelativeTime::hours(1));
    EXPECT_EQ(entries[1].what, "Write all");
    EXPECT_EQ(entries[1].time, noon);
    // The second argument caps how many entries list returns.
    EXPECT_EQ(BackupFolder::list(dir(), 1).size(), 1u);
}

TEST_F(Backups, AFolderThatCannotBeMadeFails)
{
    // A plain file named Backups stands where the folder should be, so keepBackup fails and
    // getLastKept stays empty.
    ASSERT_TRUE(temporary.getFolder().getChildFile("Backups").replaceWithText("a file in the way"));
    auto folder = folderAt(noon);
    EXPECT_TRUE(folder.keepBackup(DeviceMemoryItems::everything(), overwritten).failed());
    EXPECT_TRUE(folder.getLastKept().isEmpty());
}

// "Open Backup" puts a program or tuning backup back where it was received from.
struct PlaceCase
{
    const char* fileName;
    // Zero-based place the name stands for, or -1 when the name gives none.
    int place;
};

// gtest prints each parameter with this, so a failing row is shown by its file name.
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

// A " (N)" suffix is ignored and a name without the date prefix still counts; a write of
// everything, a missing or non-numeric number, or extra text before "Program" gives -1.
INSTANTIATE_TEST_SUITE_P(Names, BackupPlace,
                         testing::Values(PlaceCase{"2026-12-13 18-40-12 Program 042.qrvlprog", 41},
                                         PlaceCase{"2026-12-13 18-40-12 Program 100 (2).qrvlprog", 99},
                                         PlaceCase{"2026-12-13 18-40-12 User scale 3.qrvltuns", 2},
                                         PlaceCase{"2026-12-13 18-40-12 User octave 6 (3).qrvltuno", 5},
                                         PlaceCase{"2026-12-13 18-40-12 Write all.qrvllib", -1},
                                         PlaceCase{"2026-12-13 18-40-12 Program x1.qrvlprog", -1},
                                         PlaceCase{"Program 007.qrvlprog", 6},
                                         PlaceCase{"2026-12-13 18-40-12 Program .qrvlprog", -1},
                                         PlaceCase{"My Program 042.qrvlprog", -1}));
} // namespace
