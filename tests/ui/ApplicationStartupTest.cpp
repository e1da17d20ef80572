/*
 * Tests the application's start sequence: an ApplicationStartupProcess built on the device manager
 * of an ExchangeRig, whose scheduler and MIDI clock are test doubles, reports the steps it asks
 * for to RecordingStartupActions, which only counts them. Each test starts from reset application
 * state with the automatic port search off, automatic receive on and the preset window off, and
 * changes one preference before start(). Command lines go through CommandLineProcessor and
 * CommandLineFileActions, which share the fixture's startup object, so a library opened from the
 * command line can replace the receive. Any message box title lands in RecordingMessages. The
 * receive is run from the message loop, so tests pump messages before reading the counts.
 */
#include "app/LastSavedFileStatus.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/ApplicationStartupProcess.h"
#include "app/p40716/startup/CommandLineProcessor.h"
#include "app/p40716/startup/StartupCompleted.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/WaitUntil.h"
#include "ui/file/FileDialogInteraction.h"
#include "ui/startup/CommandLineFileActions.h"

#include <gtest/gtest.h>

// The start steps that wait for the device search, and command lines handled by the running
// program: when the library is received automatically and when a file takes its place.
namespace
{
namespace keys = p40716_preferences::keys;
using p40716_application::ApplicationStartupProcess;

// Counts each start step the process requests instead of showing a window or talking to the
// device, so a test can check how many times each ran.
class RecordingStartupActions : public p40716_application::StartupActions
{
public:
    void showPresetWindow() override { ++presetWindowShown; }
    void receiveLibrary() override { ++libraryReceived; }

    int presetWindowShown = 0;
    int libraryReceived = 0;
};

// Stands in for every dialog: both file choosers return an empty file and the preset question
// returns no answer. Each message keeps only its title, which tests compare to learn whether an
// error box appeared.
class RecordingMessages : public p40716_application::FileDialogInteraction
{
public:
    juce::File chooseFileToOpen(const juce::String&, const juce::String&) override { return {}; }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override { return {}; }
    std::optional<p40716_data::PresetInformation> askPresetInformation() override { return std::nullopt; }
    void showMessage(const juce::String& title, const juce::String&) override { titles.add(title); }

    juce::StringArray titles;
};

class ApplicationStartupTest : public testing::Test
{
protected:
    // The preferences are a shared singleton, so the state is reset first and the preferences each
    // test relies on are written before the process gets its actions.
    ApplicationStartupTest()
    {
        testsupport::resetApplicationState();
        clock.setAutoAdvance(0);
        // With the search off, the receive does not wait for a device scan; the one test that
        // needs the search turns it on itself.
        preferences.setBool(keys::midiPortAutoScan, false);
        preferences.setBool(keys::autoReceive, true);
        preferences.setBool(keys::showPresetWindow, false);
        startup.setActions(&actions);
    }

    // Writes the automatic search preference back to true before the reset, because the singleton
    // preferences outlive this test.
    ~ApplicationStartupTest() override
    {
        preferences.setBool(keys::midiPortAutoScan, true);
        testsupport::resetApplicationState();
    }

    // Builds the file actions on the fixture's startup object and dialog double at each call, so a
    // file named on the command line is handled the way the running program handles it.
    void processCommandLine(const juce::String& commandLine)
    {
        p40716_application::CommandLineFileActions fileActions(startup, messages);
        p40716_application::CommandLineProcessor(fileActions).process(commandLine);
    }

    p40716_preferences::PreferencesData& preferences = *p40716_preferences::PreferencesData::getInstance();
    // Members are built in declaration order: the rig needs the scheduler and the clock, and
    // startup needs the rig's device manager, so this order must be kept.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    ApplicationStartupProcess startup{*rig.deviceManager};
    RecordingStartupActions actions;
    RecordingMessages messages;
    testsupport::ScopedTemporaryFolder folder;
};

// The receive is posted rather than run inside start(), so the count stays zero until messages are
// pumped.
TEST_F(ApplicationStartupTest, WithoutAutomaticSearchTheLibraryIsReceivedOnceRightAfterStart)
{
    startup.start();
    EXPECT_EQ(actions.libraryReceived, 0); // not inside initialise, on the message loop
    testsupport::pumpMessages();

    EXPECT_EQ(actions.libraryReceived, 1);
    EXPECT_TRUE(startup.isFinished());
    EXPECT_TRUE(p40716_application::startupCompleted);

    // Neither a repeated start nor a scan that ends after the first receive may receive again, so
    // the count stays at one.
    startup.start();
    rig.deviceManager->scanFinished();
    testsupport::pumpMessages();
    EXPECT_EQ(actions.libraryReceived, 1);
}

// With the search on, the receive waits for the first device scan to end. The loop pumps five
// messages at a time until the process reports itself finished.
TEST_F(ApplicationStartupTest, WithAutomaticSearchTheReceiveWaitsForTheEndOfTheFirstSearchOnly)
{
    preferences.setBool(keys::midiPortAutoScan, true);
    rig.deviceManager->setAutoScan(true);

    startup.start();
    ASSERT_TRUE(testsupport::waitUntil(
        [&]
        {
            testsupport::pumpMessages(5);
            return startup.isFinished();
        }));
    EXPECT_TRUE(startup.isDeviceScanFinished());
    EXPECT_EQ(actions.libraryReceived, 1);
    EXPECT_TRUE(rig.deviceManager->isDeviceAvailable());

    // A scan that ends later must not trigger a second receive.
    rig.deviceManager->scanFinished();
    testsupport::pumpMessages();
    EXPECT_EQ(actions.libraryReceived, 1);
}

TEST_F(ApplicationStartupTest, TurnedOffAutomaticReceiveReceivesNothing)
{
    preferences.setBool(keys::autoReceive, false);
    startup.start();
    testsupport::pumpMessages();

    EXPECT_EQ(actions.libraryReceived, 0);
    EXPECT_TRUE(startup.isFinished());
}

// The first process, with the preference off, shows nothing. A second process, started after the
// preference is switched on, shows the window during start() itself, before any messages are
// pumped.
TEST_F(ApplicationStartupTest, ThePresetWindowFollowsThePreference)
{
    startup.start();
    EXPECT_EQ(actions.presetWindowShown, 0);

    ApplicationStartupProcess second(*rig.deviceManager);
    second.setActions(&actions);
    preferences.setBool(keys::showPresetWindow, true);
    second.start();
    EXPECT_EQ(actions.presetWindowShown, 1);
}

TEST_F(ApplicationStartupTest, ALibraryOnTheCommandLineIsOpenedAndNothingIsReceived)
{
    // A recognisable program is placed in slot 12 and saved, and the state is then reset, so the
    // program can only come back from the file.
    p40716_data::DataCenter::getInstance()->library().program(12) = testsupport::distinctProgram(12);
    const auto libraryFile = folder.getFolder().getChildFile("with blanks.qrvllib");
    ASSERT_EQ(p40716_application::FileAccessProcessor(folder.getFolder()).writeLibrary(libraryFile), 0);
    testsupport::resetApplicationState();

    // The path is quoted because the file name holds blanks; the switches placed ahead of it must
    // not stop the file from being opened.
    processCommandLine("-NSDocumentRevisionsDebugMode YES --virtual-device \"" +
                       libraryFile.getFullPathName() + "\"");
    startup.start();
    testsupport::pumpMessages();

    EXPECT_EQ(p40716_data::DataCenter::getInstance()->library().program(12).getImage(),
              testsupport::distinctProgram(12).getImage());
    EXPECT_EQ(application::LastSavedFileStatus::getInstance()->getFile(), libraryFile);
    EXPECT_TRUE(startup.isFileOpenedAtStartup());
    EXPECT_EQ(actions.libraryReceived, 0);
}

// A file that is not a library archive shows exactly one box, titled Error, and leaves no saved
// file recorded.
TEST_F(ApplicationStartupTest, ABrokenLibraryOnTheCommandLineShowsTheErrorBox)
{
    const auto broken = folder.getFolder().getChildFile("broken.qrvllib");
    broken.replaceWithText("no archive");

    processCommandLine(broken.getFullPathName());

    EXPECT_EQ(messages.titles, juce::StringArray("Error"));
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
}

// A preset path, even one that does not exist, does not count as a file opened at start, so the
// library is still received; the missing file produces one message.
TEST_F(ApplicationStartupTest, APresetOnTheCommandLineStillLetsTheLibraryBeReceived)
{
    const auto preset = folder.getFolder().getChildFile("missing.qrvlpreset");
    processCommandLine(preset.getFullPathName());
    startup.start();
    testsupport::pumpMessages();

    EXPECT_FALSE(startup.isFileOpenedAtStartup());
    EXPECT_EQ(actions.libraryReceived, 1);
    EXPECT_EQ(messages.titles.size(), 1); // the preset file does not exist
}
} // namespace
