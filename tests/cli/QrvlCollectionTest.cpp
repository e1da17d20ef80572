/*
 * Runs the built qrvl tool on files written into a fresh temporary folder for each test, with the
 * collection store c.sqlite in that folder. qrvlJson adds the store and JSON output to the
 * arguments, expects exit status 0 and parses what the tool printed. runQrvl is called directly
 * where a test needs the exit status or the text output. Sounds are compared by the ids idOf
 * derives from a program's image, which are the ids the tool reports.
 */
#include "QrvlProcess.h"
#include "collection/p40716/SoundCollection.h"
#include "collection/p40716/SoundIdentity.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SoundLibraries.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

// `qrvl collection` as a user runs it: adding folders, the JSON answers, the user's decisions,
// snapshots of the virtual synth, and a process killed in the middle of an add.
namespace
{
using clitest::runQrvl;
using p40716_collection::SoundIdentity;
using p40716_data::LibraryData;
using testsupport::changeSoundBytes;
using testsupport::soundLibrary;

juce::var parse(const std::string& text)
{
    return juce::JSON::parse(juce::String(text));
}

juce::String idOf(const p40716_data::ProgramData& program)
{
    return SoundIdentity::idOf(SoundIdentity::soundOf(program.getImage()));
}

class QrvlCollection : public testing::Test
{
protected:
    const juce::File& dir() const { return folder.getFolder(); }

    // ASSERT_EQ in this void helper ends only the helper, so a failed write lets the calling test
    // go on. Creating the parent first lets nested paths such as banks/deep be written.
    void writeLibrary(const juce::String& path, const LibraryData& library) const
    {
        const auto file = dir().getChildFile(path);
        file.getParentDirectory().createDirectory();
        ASSERT_EQ(p40716_file::LibraryFileWriter(library).write(file), 0);
    }

    juce::var qrvlJson(juce::StringArray arguments)
    {
        // arguments is a copy, so the caller's list gets no store options.
        arguments.addArray({"--db", "c.sqlite", "--json"});
        const auto run = runQrvl(arguments, dir());
        // EXPECT rather than ASSERT: a failed run is reported with its error output, and its
        // output is still parsed.
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return parse(run.out);
    }

    testsupport::ScopedTemporaryFolder folder;
};

TEST_F(QrvlCollection, AddReportsFilesOccurrencesAndNewSoundsAndThenAllUnchanged)
{
    writeLibrary("banks/a.qrvllib", soundLibrary(1));
    writeLibrary("banks/deep/b.qrvllib", soundLibrary(2));
    // A file that is not a library, to be reported as skipped rather than counted among the files
    // read.
    dir().getChildFile("banks/broken.qrvllib").replaceWithText("nothing");

    const auto first = qrvlJson({"collection", "add", "banks"});
    EXPECT_EQ(int(first["files"]), 2);
    EXPECT_EQ(int(first["unchanged"]), 0);
    // Two libraries give 200 occurrences, all of them new sounds, because the store starts empty.
    EXPECT_EQ(int(first["occurrences"]), 200);
    EXPECT_EQ(int(first["newSounds"]), 200);
    ASSERT_EQ(first["skipped"].size(), 1);
    EXPECT_EQ(first["skipped"][0]["path"].toString(),
              dir().getChildFile("banks/broken.qrvllib").getFullPathName());
    EXPECT_TRUE(first["skipped"][0]["error"].toString().isNotEmpty());

    // The same folder again: both files are unchanged, so nothing is read and nothing new comes
    // in.
    const auto again = qrvlJson({"collection", "add", "banks"});
    EXPECT_EQ(int(again["files"]), 0);
    EXPECT_EQ(int(again["unchanged"]), 2);
    EXPECT_EQ(int(again["occurrences"]), 0);
    EXPECT_EQ(int(again["newSounds"]), 0);

    // Without --json the same counts come as a line of text.
    const auto text = runQrvl({"collection", "add", "banks", "--db", "c.sqlite"}, dir());
    EXPECT_EQ(text.exitStatus, 0);
    EXPECT_NE(text.out.find("0 files read, 2 unchanged, 1 skipped"), std::string::npos) << text.out;
}

TEST_F(QrvlCollection, DuplicatesGroupExactlyTheCopiesAndSimilarPutsTheNearestFirst)
{
    auto first = soundLibrary(3);
    auto second = soundLibrary(4);
    // Program 9 becomes an exact copy of first's program 0 under another name, and program 10 a
    // copy of program 1 with 2 bytes changed. Only the first pair shares a sound, so the
    // duplicates hold one group.
    second.program(9) = first.program(0);
    second.program(9).setName("Copied");
    second.program(10) = first.program(1);
    changeSoundBytes(second.program(10), 2);
    writeLibrary("libs/first.qrvllib", first);
    writeLibrary("libs/second.qrvllib", second);
    qrvlJson({"collection", "add", "libs"});

    const auto groups = qrvlJson({"collection", "duplicates"});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]["sound"].toString(), idOf(first.program(0)));
    ASSERT_EQ(groups[0]["occurrences"].size(), 2);
    const auto& occurrences = groups[0]["occurrences"];
    juce::StringArray seen;
    // Occurrences are keyed as file:program:name and sorted, since their JSON order isn't checked.
    // Program numbers are one-based, so first's index 0 shows as 1 and second's index 9 as 10.
    for (int i = 0; i < occurrences.size(); ++i)
        seen.add(juce::File(occurrences[i]["path"].toString()).getFileName() + ":" +
                 occurrences[i]["program"].toString() + ":" + occurrences[i]["name"].toString());
    seen.sort(false);
    EXPECT_EQ(seen, juce::StringArray({"first.qrvllib:1:S3 1", "second.qrvllib:10:Copied"}));
    EXPECT_TRUE(juce::Time::fromISO8601(occurrences[0]["seen"].toString()).toMilliseconds() > 0);

    // first.qrvllib:2 is index 1. Its nearest sound is second's altered copy at index 10, 2 bytes
    // away, which the tool reports as program 11.
    const auto nearest = qrvlJson({"collection", "similar", "libs/first.qrvllib:2", "--count", "3"});
    ASSERT_EQ(nearest.size(), 3);
    EXPECT_EQ(nearest[0]["sound"].toString(), idOf(second.program(10)));
    EXPECT_EQ(int(nearest[0]["differingBytes"]), 2);
    EXPECT_EQ(nearest[0]["occurrences"][0]["program"].toString(), "11");
}

TEST_F(QrvlCollection, DecisionsShowInTheSearchAndSurviveAnotherAdd)
{
    auto library = soundLibrary(5);
    writeLibrary("a.qrvllib", library);
    qrvlJson({"collection", "add", "a.qrvllib"});
    // The decisions go to the sound of index 2; the sound of index 3 is hidden.
    const auto id = idOf(library.program(2));
    for (const auto& words : std::vector<juce::StringArray>{{"collection", "tag", id, "lead", "bright"},
                                                            {"collection", "favourite", id},
                                                            {"collection", "hide", idOf(library.program(3))}})
    {
        auto arguments = words;
        arguments.addArray({"--db", "c.sqlite"});
        const auto run = runQrvl(arguments, dir());
        EXPECT_EQ(run.exitStatus, 0) << run.err;
    }
    // The same sounds in a new file, with index 2 renamed: that sound gains a second name and
    // occurrence and keeps its tags and favourite.
    library.program(2).setName("Renamed");
    writeLibrary("b.qrvllib", library);
    qrvlJson({"collection", "add", "b.qrvllib"});

    const auto found = qrvlJson({"collection", "search", "--tag", "lead"});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]["sound"].toString(), id);
    EXPECT_EQ(found[0]["names"].size(), 2);
    EXPECT_EQ(found[0]["tags"].size(), 2);
    EXPECT_TRUE(bool(found[0]["favourite"]));
    EXPECT_EQ(found[0]["occurrences"].size(), 2);
    // A partial word finds the sound through its tag bright.
    EXPECT_EQ(qrvlJson({"collection", "search", "brig"}).size(), 1);
    EXPECT_EQ(qrvlJson({"collection", "search"}).size(), 99) << "the hidden sound stays out";
    EXPECT_EQ(qrvlJson({"collection", "search", "--favourite"}).size(), 1);

    // An id the store doesn't know gives exit status 1, not a usage error, and error 56 on the
    // error output.
    const auto unknown = runQrvl({"collection", "tag", "0123456789abcdef", "x", "--db", "c.sqlite"}, dir());
    EXPECT_EQ(unknown.exitStatus, 1);
    EXPECT_NE(unknown.err.find("error 56"), std::string::npos) << unknown.err;
}

TEST_F(QrvlCollection, EveryReceiveIsASnapshotAndTheHistoryShowsBothVersions)
{
    writeLibrary("state.qrvllib", soundLibrary(6));
    // Each receive reads the virtual device backed by state.qrvllib into got.qrvllib and records a
    // snapshot in the store.
    const juce::StringArray receive{"device", "receive", "got.qrvllib", "--virtual-device=state.qrvllib",
                                    "--db",   "c.sqlite"};
    ASSERT_EQ(runQrvl(receive, dir()).exitStatus, 0);
    // Index 4 is program 5, named "S6 5"; the copy gets 3 bytes changed and a new name.
    auto changed = soundLibrary(6).program(4);
    changeSoundBytes(changed, 3);
    changed.setName("Changed");
    ASSERT_EQ(p40716_file::ProgramFileWriter(changed).write(dir().getChildFile("p.qrvlprog")), 0);
    // --backup snapshots the device before the write. The write then changes program 5 on the
    // virtual device, which the second receive sees.
    const auto write =
        runQrvl({"device", "write", "p.qrvlprog", "--program", "5", "--virtual-device=state.qrvllib", "--yes",
                 "--backup", "backups", "--db", "c.sqlite"},
                dir());
    ASSERT_EQ(write.exitStatus, 0) << write.err;
    ASSERT_EQ(runQrvl(receive, dir()).exitStatus, 0);

    const auto history = qrvlJson({"collection", "history", "5"});
    // In this order: the first receive and the backup, both unchanged, then the receive after the
    // write, marked changed.
    ASSERT_EQ(history.size(), 3) << "two receives and the backup before the write";
    EXPECT_EQ(history[0]["name"].toString(), "S6 5");
    EXPECT_FALSE(bool(history[0]["changed"]));
    EXPECT_EQ(history[1]["name"].toString(), "S6 5");
    EXPECT_FALSE(bool(history[1]["changed"]));
    EXPECT_EQ(history[2]["name"].toString(), "Changed");
    EXPECT_EQ(history[2]["sound"].toString(), idOf(changed));
    EXPECT_TRUE(bool(history[2]["changed"]));
}

TEST_F(QrvlCollection, ExportWritesTheChosenSoundsUnderTheirLastNames)
{
    const auto library = soundLibrary(7);
    writeLibrary("a.qrvllib", library);
    qrvlJson({"collection", "add", "a.qrvllib"});
    // The two ids, in this order, become programs 0 and 1 of the exported library, with their
    // images and information.
    const auto run = runQrvl({"collection", "export", idOf(library.program(7)), idOf(library.program(3)),
                              "out.qrvllib", "--db", "c.sqlite"},
                             dir());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    LibraryData exported;
    ASSERT_EQ(p40716_file::LibraryFileReader(exported).read(dir().getChildFile("out.qrvllib")), 0);
    EXPECT_EQ(exported.program(0).getImage(), library.program(7).getImage());
    EXPECT_EQ(exported.program(1).getImage(), library.program(3).getImage());
    EXPECT_EQ(exported.program(1).getInformation(), library.program(3).getInformation());
}

TEST_F(QrvlCollection, WrongArgumentsAreUsageErrors)
{
    // Exit status 2 marks a usage error: an add without a path, history 101, a count of 0, an
    // export to out.txt and an unknown subcommand.
    for (const auto& arguments :
         std::vector<juce::StringArray>{{"collection", "add"},
                                        {"collection", "history", "101"},
                                        {"collection", "similar", "a.qrvllib", "--count", "0"},
                                        {"collection", "export", "x", "out.txt"},
                                        {"collection", "nonsense"}})
        EXPECT_EQ(runQrvl(arguments, dir()).exitStatus, 2) << arguments.joinIntoString(" ");
}

TEST_F(QrvlCollection, AnAddKilledHalfWayLeavesAStoreThatOpensWithEveryFinishedAdd)
{
    // A finished add, whose 100 sounds must still be whole after the kill.
    writeLibrary("first/a.qrvllib", soundLibrary(8));
    qrvlJson({"collection", "add", "first"});
    // One sound a program file, written 100 files a transaction: the add is killed as soon as its
    // first transaction is in, with some two thousand files still to go.
    constexpr int manyFiles = 2100;
    // 21 seeds of 100 program files each, named 0000 to 2099; each file holds one program of its
    // seed's library.
    for (int seed = 0; seed < manyFiles / 100; ++seed)
    {
        const auto sounds = soundLibrary(1000 + seed);
        for (int i = 0; i < 100; ++i)
        {
            const auto file =
                dir().getChildFile("many/" + juce::String(seed * 100 + i).paddedLeft('0', 4) + ".qrvlprog");
            file.getParentDirectory().createDirectory();
            ASSERT_EQ(p40716_file::ProgramFileWriter(sounds.program(i)).write(file), 0);
        }
    }

    // Killed (SIGKILL, TerminateProcess on Windows) as soon as its first transaction is in.
    const auto db = dir().getChildFile("c.sqlite");
    // Counted through a connection of its own that only reads: a reader never waits for the writer.
    const auto filesIn = [&db]
    {
        // The count is -1 when the store can't be opened or queried, e.g. before the tool has
        // created it; finalize and close accept the null handles this can leave.
        sqlite3* reader = nullptr;
        int count = -1;
        if (sqlite3_open_v2(db.getFullPathName().toRawUTF8(), &reader, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK)
        {
            sqlite3_stmt* statement = nullptr;
            // Only sources under the many folder count, so the finished first add stays out.
            if (sqlite3_prepare_v2(reader, "SELECT count(*) FROM sources WHERE path LIKE '%many%'", -1,
                                   &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                count = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(reader);
        return count;
    };
    juce::ChildProcess child;
    ASSERT_TRUE(child.start(juce::StringArray{QRVL_CLI_PATH, "collection", "add",
                                              dir().getChildFile("many").getFullPathName(), "--db",
                                              db.getFullPathName()},
                            0));
    // Waits up to 60 seconds for the first committed files, or for the tool to end on its own. The
    // result is only expected, so the kill and the checks still run.
    EXPECT_TRUE(testsupport::waitUntil([&] { return filesIn() > 0 || !child.isRunning(); }, 60000));
    ASSERT_TRUE(child.kill());
    child.waitForProcessToFinish(60000);
    const int kept = filesIn();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, manyFiles) << "the add ended before it was killed";
    // With 100 files a transaction, a count such as 300 shows whole transactions; 350 would mean
    // one was cut.
    EXPECT_EQ(kept % 100, 0) << "a transaction was cut";

    // The store opens; the finished add is whole; each file of the killed one is all there or not.
    EXPECT_EQ(qrvlJson({"collection", "search", "--source", "first", "--limit", "1000"}).size(), 100);
    // Adding the folder again finishes the work: with 300 kept, 300 files are unchanged and 1800
    // are read, each giving a new sound.
    const auto rest = qrvlJson({"collection", "add", "many"});
    EXPECT_EQ(int(rest["unchanged"]), kept);
    EXPECT_EQ(int(rest["files"]), manyFiles - kept);
    EXPECT_EQ(int(rest["newSounds"]), manyFiles - kept) << "no file was left half-added";
    // In the end all 2100 sounds of the killed add are in the store.
    EXPECT_EQ(qrvlJson({"collection", "search", "--source", "many", "--limit", "10000"}).size(), manyFiles);
}
} // namespace
