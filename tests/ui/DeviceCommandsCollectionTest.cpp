/*
 * Checks that device exchanges feed the sound collection. The fixture installs a CollectionFeed
 * over a store in the test's temporary folder and runs receives and writes against the virtual
 * synth. It then waits for the feed and reads a place's history through CollectionQuestions. A
 * version records the sound's id and whether it differs from the version before. Places count from
 * 1, so program index 36 is place 37. A failed exchange must leave the store empty.
 */
#include "DeviceCommandsFixture.h"
#include "app/DataEditStatus.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "collection/p40716/CollectionQuestions.h"
#include "collection/p40716/SoundIdentity.h"
#include "support/LibraryRecords.h"

// Every receive from the synth, and what a write's backup received first, reaches the sound
// collection as a dated snapshot of the synth's places, without the user asking.
namespace
{
using namespace devicecommandstest;
using p40716_application::CollectionFeed;
using p40716_collection::CollectionQuestions;
using p40716_collection::SoundCollection;
using p40716_collection::SoundIdentity;

class DeviceCommandsFeedTest : public DeviceCommandsTest
{
protected:
    // The feed member is built before this body runs and uninstalled before members are destroyed,
    // so the installed pointer never outlives the feed.
    DeviceCommandsFeedTest() { CollectionFeed::install(&feed); }
    ~DeviceCommandsFeedTest() override { CollectionFeed::install(nullptr); }

    // The versions of a place (from 1) in the store, once the feed has added everything.
    std::vector<p40716_collection::PlaceVersion> historyOf(int place)
    {
        // Waits for every queued addition before opening a fresh store, so all earlier exchanges
        // are in it; each call waits again.
        EXPECT_TRUE(feed.waitUntilDone(30000));
        SoundCollection store;
        EXPECT_FALSE(store.open(storeFile).failed());
        return CollectionQuestions(store).history(place);
    }

    static juce::String soundIdOf(const p40716_data::ProgramData& program)
    {
        return SoundIdentity::idOf(SoundIdentity::soundOf(program.getImage()));
    }

    juce::File storeFile = temporary.getFolder().getChildFile("Collection.sqlite");
    CollectionFeed feed{storeFile};
};

TEST_F(DeviceCommandsFeedTest, TwoReceivesAroundAChangeOnTheSynthLeaveBothVersionsInThePlacesHistory)
{
    commands().receiveLibrary();
    rig.device->setProgram(36, testsupport::distinctProgram(501));
    // Clearing the edited flag keeps the second receive from asking the unsaved-edits question, so
    // it runs straight through.
    application::DataEditStatus::getInstance()->clearEdited(); // as after a save: nothing to ask
    commands().receiveLibrary();

    const auto versions = historyOf(37);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].soundId, soundIdOf(deviceContents.program(36)));
    EXPECT_FALSE(versions[0].changed);
    EXPECT_EQ(versions[1].soundId, soundIdOf(testsupport::distinctProgram(501)));
    EXPECT_TRUE(versions[1].changed);
    // Place 38 did not change, yet it also holds two versions: each receive adds a snapshot of
    // every place.
    EXPECT_EQ(historyOf(38).size(), 2u);
}

TEST_F(DeviceCommandsFeedTest, AReceiveOfSelectedProgramsIsASnapshotOfThosePlacesOnly)
{
    ui::SelectedProgramStatus::getInstance()->setSelected({3, 77});

    commands().receiveSelectedPrograms();

    EXPECT_EQ(historyOf(4).size(), 1u);
    EXPECT_EQ(historyOf(78).size(), 1u);
    // The selection {3, 77} is indexes, so places 4 and 78 get one version each and place 5 gets
    // none.
    EXPECT_TRUE(historyOf(5).empty());
}

TEST_F(DeviceCommandsFeedTest, AFailedReceiveAddsNothing)
{
    manager.setRunner(nullptr);
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDumpRequest, silence);

    commands().receiveLibrary();

    EXPECT_TRUE(historyOf(1).empty());
}

TEST_F(DeviceCommandsFeedTest, AWritesBackupIsASnapshotOfWhatTheSynthHeldBefore)
{
    preferences.setBool(p40716_preferences::keys::backupBeforeWriting, true);
    library() = testsupport::distinctLibrary(9);

    commands().writeLibrary();

    const auto versions = historyOf(12);
    ASSERT_EQ(versions.size(), 1u);
    // Place 12 holds the device's program 11, not the library's distinct program, because the
    // backup read the synth before the write.
    EXPECT_EQ(versions[0].soundId, soundIdOf(deviceContents.program(11)));
}
} // namespace
