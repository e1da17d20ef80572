/*
 * Runs CollectionFeed directly, each test on its own temporary store file, then reopens that file
 * with a fresh SoundCollection to count what arrived. The feed is destroyed at the end of a nested
 * block before the store is read back; one test relies on the destructor alone to finish queued
 * work. waitUntilDone is used where the feed must be idle while it still exists. The last test
 * wraps a recording WriteBackupKeeper in SnapshotKeepingBackup, checking both the result it passes
 * on and which places enter the history.
 */
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/collection/SnapshotKeepingBackup.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "collection/p40716/CollectionQuestions.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/AppStateReset.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SoundLibraries.h"

#include <gtest/gtest.h>

// The feed hands the collection what the program sees, on a thread of its own: files, snapshots
// and what a write's backup received; a store that cannot be opened is told, never fatal.
namespace
{
using p40716_application::CollectionFeed;
using p40716_collection::CollectionQuestions;
using p40716_collection::SearchQuery;
using p40716_collection::SoundCollection;

// Every sound the store at `file` holds, hidden ones too.
size_t soundsIn(const juce::File& file)
{
    SoundCollection store;
    // EXPECT rather than ASSERT: gtest's fatal assertions can only be used in functions returning
    // void.
    EXPECT_FALSE(store.open(file).failed());
    SearchQuery everything;
    everything.withHidden = true;
    // Far above any count these tests produce, so the search is never cut short.
    everything.limit = 100000;
    return CollectionQuestions(store).search(everything).size();
}

// Counts keepBackup calls and answers with a preset result, so the wrapping keeper can be run
// against success and failure alike.
class RecordingKeeper : public p40716_midi::WriteBackupKeeper
{
public:
    juce::Result keepBackup(const p40716_data::DeviceMemoryItems&, const p40716_data::LibraryData&) override
    {
        ++calls;
        return result;
    }

    juce::Result result = juce::Result::ok();
    int calls = 0;
};

TEST(CollectionFeedWork, ASavedLibraryAndASnapshotAreInTheStore)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto storeFile = folder.getFolder().getChildFile("Collection.sqlite");
    const auto saved = folder.getFolder().getChildFile("saved.qrvllib");
    p40716_file::LibraryFileWriter(testsupport::soundLibrary(3)).write(saved);
    {
        // Scoped so that the feed is destroyed before soundsIn opens the same file.
        CollectionFeed feed(storeFile);
        feed.addFiles({saved});
        feed.addSnapshot(p40716_file::libraryContents(testsupport::soundLibrary(4)));
        ASSERT_TRUE(feed.waitUntilDone(30000));
    }
    // Each generated library gives 100 sounds, so 200 means both the saved file and the snapshot
    // were added in full.
    EXPECT_EQ(soundsIn(storeFile), 200u);
}

TEST(CollectionFeedWork, EndingAddsEverythingHandedOverBefore)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto storeFile = folder.getFolder().getChildFile("Collection.sqlite");
    {
        CollectionFeed feed(storeFile);
        // No waitUntilDone here: the destructor alone has to add all five snapshots, 5 × 100 = 500
        // sounds.
        for (int seed = 0; seed < 5; ++seed)
            feed.addSnapshot(p40716_file::libraryContents(testsupport::soundLibrary(seed)));
    }
    EXPECT_EQ(soundsIn(storeFile), 500u);
}

TEST(CollectionFeedWork, AStoreThatCannotBeOpenedIsToldForEveryJobAndNothingBreaks)
{
    testsupport::ScopedTemporaryFolder folder;
    // A plain file where the store's folder would be: the store can never be made.
    const auto blocker = folder.getFolder().getChildFile("not a folder");
    blocker.replaceWithText("x");
    juce::StringArray told;
    juce::CriticalSection lock;
    {
        // The problem callback may run on the feed's own thread, hence the lock around told.
        CollectionFeed feed(blocker.getChildFile("Collection.sqlite"),
                            [&](const juce::String& problem)
                            {
                                const juce::ScopedLock scope(lock);
                                told.add(problem);
                            });
        feed.addSnapshot(p40716_file::libraryContents(testsupport::soundLibrary(1)));
        feed.addSnapshot(p40716_file::libraryContents(testsupport::soundLibrary(2)));
        ASSERT_TRUE(feed.waitUntilDone(30000));
    }
    // One report per job: the second snapshot is still tried after the first one fails.
    ASSERT_EQ(told.size(), 2);
    // The report names the path that could not be used.
    EXPECT_TRUE(told[0].contains(blocker.getFullPathName()));
}

TEST(CollectionFeedWork, AnEmptySnapshotOpensNothing)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto storeFile = folder.getFolder().getChildFile("Collection.sqlite");
    {
        CollectionFeed feed(storeFile);
        // An empty snapshot and an empty file list must not create the store file.
        feed.addSnapshot({});
        feed.addFiles({});
        ASSERT_TRUE(feed.waitUntilDone(30000));
    }
    EXPECT_FALSE(storeFile.exists());
}

TEST(CollectionFeedWork, ALibraryTheProgramSavesIsAddedWithoutAsking)
{
    // The test replaces the shared library, so state is reset before and after.
    testsupport::resetApplicationState();
    testsupport::ScopedTemporaryFolder folder;
    const auto storeFile = folder.getFolder().getChildFile("Collection.sqlite");
    const auto saved = folder.getFolder().getChildFile("bank.qrvllib");
    {
        CollectionFeed feed(storeFile);
        // Installed globally so that the program's own save reaches this feed. It is uninstalled
        // before the feed's scope ends, so the global never points at a destroyed feed.
        CollectionFeed::install(&feed);
        p40716_data::DataCenter::getInstance()->library() = testsupport::soundLibrary(21);
        // Saves the data centre's library through the program's normal write path; 0 is the
        // expected success code.
        const int code = p40716_application::FileAccessProcessor(folder.getFolder()).writeLibrary(saved);
        CollectionFeed::install(nullptr);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(feed.waitUntilDone(30000));
    }
    SoundCollection store;
    ASSERT_FALSE(store.open(storeFile).failed());
    SearchQuery fromTheFile;
    // Restricting the search to the saved file's path shows the sounds were recorded with that
    // file as their source.
    fromTheFile.source = saved.getFullPathName();
    fromTheFile.limit = 1000;
    EXPECT_EQ(CollectionQuestions(store).search(fromTheFile).size(), 100u);
    testsupport::resetApplicationState();
}

// The backup keeper's answer is the write's, and the snapshot holds just the places written.
TEST(SnapshotKeepingBackupWork, HandsOnTheKeepersAnswerAndAddsOnlyTheWrittenPlaces)
{
    // Runs once with a succeeding keeper and once with a failing one; the store is expected to
    // hold the same history in both cases.
    for (const bool keeperFails : {false, true})
    {
        SCOPED_TRACE(keeperFails ? "the backup file failed" : "the backup file was kept");
        testsupport::ScopedTemporaryFolder folder;
        const auto storeFile = folder.getFolder().getChildFile("Collection.sqlite");
        RecordingKeeper inner;
        if (keeperFails)
            inner.result = juce::Result::fail("disk full");
        {
            CollectionFeed feed(storeFile);
            p40716_application::SnapshotKeepingBackup keeper(inner, feed);
            // Indices 4 and 9 are written, taken from the library of seed 6.
            const auto result = keeper.keepBackup(p40716_data::DeviceMemoryItems::programList({4, 9}),
                                                  testsupport::soundLibrary(6));
            // The wrapper returns the inner keeper's outcome: a failure in, a failure out.
            EXPECT_EQ(result.failed(), keeperFails);
            ASSERT_TRUE(feed.waitUntilDone(30000));
        }
        // Called exactly once whether it fails or not, and the snapshot below is added in both
        // cases.
        EXPECT_EQ(inner.calls, 1);
        SoundCollection store;
        ASSERT_FALSE(store.open(storeFile).failed());
        CollectionQuestions questions(store);
        // history takes place numbers one above the indices given to programList: indices 4 and 9
        // appear as 5 and 10, and 6 stands for a place that was not written.
        EXPECT_EQ(questions.history(5).size(), 1u);
        EXPECT_EQ(questions.history(10).size(), 1u);
        EXPECT_TRUE(questions.history(6).empty());
    }
}
} // namespace
