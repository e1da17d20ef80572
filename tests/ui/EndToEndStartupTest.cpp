#include "ApplicationRun.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "collection/p40716/CollectionQuestions.h"
#include "collection/p40716/SoundCollection.h"
#include "data/p40716/LibraryData.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SpawnArguments.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// The built application, started the way a user starts it (with the virtual device and its
// own home folder) on the test's X display: the automatic receive at start, a file handed over
// by a second start, and the settings left behind by a quit.
namespace
{
constexpr int kStartTimeoutMs = 60000;

// The names of all windows on the display, as the window tree lists them.
juce::String windowTree()
{
    juce::ChildProcess tree;
    if (!tree.start("xwininfo -root -tree"))
        return {};
    return tree.readAllProcessOutput();
}

bool waitForWindowTitle(const juce::String& title)
{
    return testsupport::waitUntil(
        [&]
        {
            if (windowTree().contains("\"" + title + "\""))
                return true;
            juce::Thread::sleep(100); // polling an outside program, not waiting out a time-out
            return false;
        },
        kStartTimeoutMs);
}

juce::File settingsFolder(const juce::File& home)
{
    return home.getChildFile(".config").getChildFile("VALTOR quarvel Sound Librarian");
}

class EndToEndStartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }

    testsupport::ScopedTemporaryFolder home;
};

TEST_F(EndToEndStartupTest, TheLibraryIsReceivedAtStartAndAQuitLeavesTheSettings)
{
    testsupport::ApplicationRun application(home.getFolder(), {"--virtual-device"});
    ASSERT_TRUE(application.started());

    EXPECT_TRUE(waitForWindowTitle("quarvel Sound Librarian - Untitled*"));

    application.interrupt();
    EXPECT_EQ(application.waitForExit(kStartTimeoutMs), 0);
    const auto settings =
        juce::parseXML(settingsFolder(home.getFolder()).getChildFile("PreferencesData.xml"));
    ASSERT_NE(settings, nullptr);
    namespace keys = p40716_preferences::keys;
    for (const auto* key :
         {keys::midiPortAutoScan, keys::autoReceive, keys::warnBeforeWriting, keys::midiInPort,
          keys::midiOutPort, keys::lastSavedFolder, keys::showPresetWindow, keys::programListHeight,
          keys::mainWindowWidth, keys::mainWindowPositionX})
        EXPECT_NE(settings->getChildByName(key), nullptr) << key;

    // The receive went to the sound collection beside the settings, as a snapshot of the synth.
    p40716_collection::SoundCollection collection;
    ASSERT_FALSE(
        collection
            .open(settingsFolder(home.getFolder()).getChildFile(p40716_collection::SoundCollection::fileName))
            .failed());
    const auto versions = p40716_collection::CollectionQuestions(collection).history(1);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_FALSE(versions[0].name.isEmpty());
}

// Ctrl-C as soon as the window shows, while the device search and the receive still run.
TEST_F(EndToEndStartupTest, AQuitDuringTheStartUpExchangeEndsTheProgramCleanly)
{
    testsupport::ApplicationRun application(home.getFolder(), {"--virtual-device"});
    ASSERT_TRUE(application.started());
    ASSERT_TRUE(waitForWindowTitle("quarvel Sound Librarian - Untitled"));

    application.interrupt();
    EXPECT_EQ(application.waitForExit(kStartTimeoutMs), 0);
    EXPECT_TRUE(settingsFolder(home.getFolder()).getChildFile("PreferencesData.xml").existsAsFile());
}

class HandedOverLibrary : public EndToEndStartupTest
{
protected:
    void SetUp() override
    {
        EndToEndStartupTest::SetUp();
        if (IsSkipped())
            return;
        p40716_preferences::PreferencesData preferences(settingsFolder(home.getFolder()));
        preferences.setBool(p40716_preferences::keys::autoReceive, false);
        preferences.save();
        ASSERT_TRUE(runningFolder.createDirectory());
        ASSERT_TRUE(secondStartFolder.createDirectory());
    }

    // The first start opens the library that the second start, in its own folder, names.
    void expectHandedOver(const juce::File& library, const juce::String& argument)
    {
        ASSERT_EQ(p40716_file::LibraryFileWriter(testsupport::distinctLibrary(8)).write(library), 0);

        testsupport::ApplicationRun first(home.getFolder(), {"--virtual-device"}, runningFolder);
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(waitForWindowTitle("quarvel Sound Librarian - Untitled"));

        testsupport::ApplicationRun second(home.getFolder(), {argument}, secondStartFolder);
        EXPECT_EQ(second.waitForExit(kStartTimeoutMs), 0);

        EXPECT_TRUE(waitForWindowTitle("quarvel Sound Librarian - " + library.getFileName()));
        first.interrupt();
        EXPECT_EQ(first.waitForExit(kStartTimeoutMs), 0);
    }

    // The running program's folder holds no library of that name: a path resolved there
    // would open nothing.
    juce::File runningFolder = home.getFolder().getChildFile("running");
    juce::File secondStartFolder = home.getFolder().getChildFile("second start");
};

TEST_F(HandedOverLibrary, ALibraryHandedToASecondStartIsOpenedByTheFirst)
{
    const auto library = home.getFolder().getChildFile("handed over.qrvllib");
    expectHandedOver(library, library.getFullPathName());
}

TEST_F(HandedOverLibrary, ARelativePathIsTakenInTheSecondStartsFolder)
{
    expectHandedOver(secondStartFolder.getChildFile("relative bank.qrvllib"), "relative bank.qrvllib");
}
} // namespace
