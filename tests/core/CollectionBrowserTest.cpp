/*
 * Runs CollectionBrowser against a real CollectionFeed whose store lives in a temporary folder. A
 * recording LiveTransmission is installed globally, and a listener counts the browser's change
 * callbacks. Each test's fixture writes the same generated bank to a file and hands it to the
 * feed. A test then calls the browser, lets settle() wait for the feed's thread and pump the
 * message queue, and only then checks what was answered, transmitted or counted. The fixture
 * resets shared application state on both ends, because the library, the undo manager and the
 * transmission are process-wide.
 */
#include "app/p40716/collection/CollectionBrowser.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/LiveTransmission.h"
#include "collection/p40716/CollectionAdder.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SoundLibraries.h"

#include <gtest/gtest.h>

// The sound collection window's model: answers from the collection's thread, the latest
// question winning; auditioning the chosen sound; decisions; sounds put into the library.
namespace
{
using p40716_application::CollectionBrowser;
using p40716_application::CollectionFeed;
using p40716_collection::SearchQuery;

// Keeps a copy of each program transmitted, in order, so tests can count auditions and compare
// images with the bank; tuning transmissions are dropped.
class RecordingTransmission : public p40716_application::LiveTransmission
{
public:
    void transmitProgram(const p40716_data::ProgramData& program) override { programs.push_back(program); }
    void transmitTuneScale(const p40716_data::TuneScaleData&) override {}
    void transmitTuneOct(const p40716_data::TuneOctData&) override {}
    std::vector<p40716_data::ProgramData> programs;
};

// Counts sounds and details callbacks, so a test can show that a superseded question produced no
// callback at all.
class RecordingListener : public p40716_application::CollectionBrowserListener
{
public:
    void soundsChanged() override { ++soundsAnswers; }
    void detailsChanged() override { ++detailsAnswers; }
    int soundsAnswers = 0;
    int detailsAnswers = 0;
};

class Browser : public testing::Test
{
protected:
    // The transmission is installed before the browser can audition anything. The bank file is
    // handed to the feed here, so the first settle() of each test also waits for it to be added.
    Browser()
    {
        testsupport::resetApplicationState();
        p40716_application::LiveTransmission::install(&transmission);
        const auto file = folder.getFolder().getChildFile("bank.qrvllib");
        p40716_file::LibraryFileWriter(bank).write(file);
        feed.addFiles({file});
        browser.addListener(&listener);
    }

    // Undoes the constructor in reverse; the global transmission must not keep pointing at this
    // fixture's member once it is destroyed.
    ~Browser() override
    {
        browser.removeListener(&listener);
        p40716_application::LiveTransmission::install(nullptr);
        testsupport::resetApplicationState();
    }

    // Lets the feed answer and the answers arrive.
    void settle()
    {
        // Up to 30 s for the feed's thread to empty its queue; a timeout fails the test instead of
        // hanging it.
        ASSERT_TRUE(feed.waitUntilDone(30000));
        testsupport::pumpMessages(50);
        // A second round covers work that the first pumped answers may queue on the feed again,
        // such as the similar-sounds question that follows a chosen sound's answer.
        ASSERT_TRUE(feed.waitUntilDone(30000));
        testsupport::pumpMessages(50);
    }

    // Only the text is set; every other field keeps SearchQuery's default.
    static SearchQuery text(const juce::String& words)
    {
        SearchQuery query;
        query.text = words;
        return query;
    }

    // Derives the id from program `index`'s image through SoundIdentity, so tests can name a sound
    // without asking the store.
    juce::String idOfProgram(int index) const
    {
        return p40716_collection::SoundIdentity::idOf(
            p40716_collection::SoundIdentity::soundOf(bank.program(index).getImage()));
    }

    testsupport::ScopedTemporaryFolder folder;
    // The queries "S41" and "S41 77" in the tests rely on the names this seed's bank gets.
    const p40716_data::LibraryData bank = testsupport::soundLibrary(41);
    // Declared after folder and before browser: members are built in declaration order and
    // destroyed in reverse, so the store's folder exists while the feed runs, and the browser goes
    // before the feed it was given.
    CollectionFeed feed{folder.getFolder().getChildFile("Collection.sqlite")};
    CollectionBrowser browser{feed};
    RecordingTransmission transmission;
    RecordingListener listener;
};

// Three queries are set while none is answered yet; exactly one soundsChanged may follow, carrying
// the last query's result.
TEST_F(Browser, OnlyTheLatestSearchIsAnswered)
{
    // Typed one letter after another: "S", "S4", "S41 77".
    browser.setQuery(text("S"));
    browser.setQuery(text("S4"));
    browser.setQuery(text("S41 77"));
    // isAsking is already true straight after setQuery, before any message is pumped.
    EXPECT_TRUE(browser.isAsking());
    settle();
    EXPECT_FALSE(browser.isAsking());
    // One callback for three queries: the earlier two never reach the listener.
    EXPECT_EQ(listener.soundsAnswers, 1);
    ASSERT_EQ(browser.getSounds().size(), 1u);
    // Index 76 is the only sound of the bank that matches both words.
    EXPECT_EQ(browser.getSounds()[0].id, idOfProgram(76));
}

TEST_F(Browser, AChosenSoundIsAuditionedAndItsNearestSoundsComeWithIt)
{
    // The sound is transmitted only once its answer arrives, which settle() waits for.
    browser.choose(idOfProgram(2));
    settle();
    ASSERT_EQ(transmission.programs.size(), 1u);
    EXPECT_EQ(transmission.programs[0].getImage(), bank.program(2).getImage());
    EXPECT_EQ(browser.getDetails().sound.id, idOfProgram(2));
    // The details carry exactly similarShown nearest sounds.
    EXPECT_EQ(browser.getDetails().similar.size(), static_cast<size_t>(CollectionBrowser::similarShown));

    // Stepping faster than the answers come: only the last choice is heard.
    browser.choose(idOfProgram(3));
    // Program 4 is chosen before program 3's answer is delivered, so 3 is passed over: one more
    // transmission, of 4.
    browser.choose(idOfProgram(4));
    settle();
    ASSERT_EQ(transmission.programs.size(), 2u);
    EXPECT_EQ(transmission.programs[1].getImage(), bank.program(4).getImage());
    EXPECT_EQ(browser.getDetails().similar.size(), static_cast<size_t>(CollectionBrowser::similarShown));
    // Each choice heard is answered twice (the sound, then its similar sounds); the choice
    // passed over not at all.
    EXPECT_EQ(listener.detailsAnswers, 4);
}

TEST_F(Browser, DecisionsShowInTheNextAnswerAndATagTogglesForAllTheSounds)
{
    const juce::StringArray both{idOfProgram(0), idOfProgram(1)};
    // Both decisions are made before the query is set; the first answer after them must already
    // show both.
    browser.setFavourite(both, true);
    browser.toggleTag(both, "bass");
    browser.setQuery(text("S41"));
    settle();
    int favourites = 0;
    for (const auto& sound : browser.getSounds())
        if (sound.favourite && sound.tags.contains("bass"))
            ++favourites;
    // Only sounds carrying both the favourite and the tag are counted, so 2 means neither chosen
    // sound lost one of them.
    EXPECT_EQ(favourites, 2);

    EXPECT_EQ(browser.getTags(), juce::StringArray({"bass"})) << "the tags come with the answer";

    // Both have it now: toggling takes it off both.
    browser.toggleTag(both, "bass");
    settle();
    for (const auto& sound : browser.getSounds())
        EXPECT_FALSE(sound.tags.contains("bass")) << sound.id;

    // Hiding shows in the next answer to the same "S41" query: 99 means one sound fewer than
    // before.
    browser.setHidden({idOfProgram(0)}, true);
    settle();
    EXPECT_EQ(browser.getSounds().size(), 99u) << "a hidden sound leaves the list";
}

TEST_F(Browser, SoundsPutIntoPlacesAreOneUndoableStepAndStopAtTheLastPlace)
{
    auto& library = p40716_data::DataCenter::getInstance()->library();
    // Starts from initialised places, so that undo is expected to bring back the initial image.
    library.initializeAll();
    int putIn = -1;
    // Three sounds starting at place 98, where only 98 and 99 are filled: the callback reports 2
    // and program 12 is left out.
    browser.putIntoPlaces({idOfProgram(10), idOfProgram(11), idOfProgram(12)}, 98,
                          [&putIn](int count) { putIn = count; });
    settle();
    EXPECT_EQ(putIn, 2);
    EXPECT_EQ(library.program(98).getImage(), bank.program(10).getImage());
    EXPECT_EQ(library.program(99).getImage(), bank.program(11).getImage());
    auto& undo = *application::ApplicationUndoManager::getInstance();
    // Both placements are recorded under the one undo description DropSound.
    EXPECT_EQ(undo.getUndoDescription(), juce::String("DropSound"));
    undo.undo();
    // A single undo returns place 98 to the initial image, so both writes formed one step.
    EXPECT_EQ(library.program(98).getImage(), p40716_data::ProgramData::getInitialImage());
}

TEST_F(Browser, TheDuplicatesViewListsSoundsSeenInMoreThanOnePlaceAndTheNearDuplicates)
{
    auto copy = bank;
    copy.program(50) = bank.program(5);
    // Renamed but otherwise equal to program 6; the largest group is still expected under program
    // 5's id, so the name does not enter the sound's identity.
    copy.program(50).setName("Copy");
    copy.program(60) = bank.program(7);
    // Two bytes of program 8's copy are changed, which makes it a near duplicate instead of a
    // duplicate.
    testsupport::changeSoundBytes(copy.program(60), 2);
    const auto file = folder.getFolder().getChildFile("copy.qrvllib");
    p40716_file::LibraryFileWriter(copy).write(file);
    feed.addFiles({file});
    browser.setView(CollectionBrowser::View::duplicates);
    settle();
    // Every sound of the bank but programs 51 and 61 is in both files; program 6 also at
    // place 51; program 8 two bytes away at place 61.
    EXPECT_EQ(browser.getSounds().size(), 98u);
    ASSERT_FALSE(browser.getSounds().empty());
    // Program 6's sound sits in three places (its own in each file plus place 51 of the copy),
    // while every other duplicated sound sits in two, so it sorts first.
    EXPECT_EQ(browser.getSounds()[0].id, idOfProgram(5)) << "the largest group first";
    ASSERT_EQ(browser.getNearDuplicates().size(), 1u);
    const auto& near = browser.getNearDuplicates()[0];
    // Either side of the pair may hold the original, so both are checked.
    EXPECT_TRUE(near.first.id == idOfProgram(7) || near.second.id == idOfProgram(7));
    EXPECT_EQ(near.differingBytes, 2);

    browser.setView(CollectionBrowser::View::search);
    settle();
    EXPECT_TRUE(browser.getNearDuplicates().empty()) << "only the duplicates view lists them";
}
} // namespace
