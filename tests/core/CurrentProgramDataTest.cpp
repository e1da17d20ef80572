/*
 * Tests CurrentProgramData, the singleton that records which program is current: none, a library
 * slot, or a program inside a preset. Selecting sends the program to the device once per change
 * and tells observers asynchronously, so the tests pump the message loop before counting
 * notifications. Program contents are looked up when read, not fixed at selection, and the rename
 * and stale-index tests rely on this. Each fixture test resets the shared application state before
 * and after it runs, because the singletons outlive every test.
 */
#include "app/p40716/CurrentProgramData.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/EditTransactions.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/RecordingLiveTransmission.h"

#include <gtest/gtest.h>

namespace
{
using p40716_data::CurrentProgramData;

struct CountingProgramObserver : p40716_data::CurrentProgramDataObserver
{
    // Adding the listener in the constructor and removing it in the destructor ties the
    // registration to the test's scope, so no pointer to a destroyed observer stays on the
    // singleton.
    CountingProgramObserver() { CurrentProgramData::getInstance()->addListener(this); }
    ~CountingProgramObserver() override { CurrentProgramData::getInstance()->removeListener(this); }
    void currentProgramChanged() override { ++calls; }
    int calls = 0;
};

// Names each program as the prefix plus its index, e.g. "Factory 7" for index 7, so a test can
// tell which slot was read.
p40716_data::PresetData presetNamed(const juce::String& prefix)
{
    p40716_data::PresetData preset;
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        preset.program(i).setName(prefix + juce::String(i));
    return preset;
}

class CurrentProgramDataTest : public ::testing::Test
{
protected:
    // Resetting on both ends keeps one test's selections and presets out of the next test in the
    // same process.
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    CurrentProgramData& current() { return *CurrentProgramData::getInstance(); }
    p40716_data::DataCenter& dataCenter() { return *p40716_data::DataCenter::getInstance(); }
};
} // namespace

// With nothing selected, the source is none and both indices are -1, yet getCurrentProgram still
// returns a usable program named "Init Program".
TEST_F(CurrentProgramDataTest, withoutCurrentProgramTheInitialProgramStandsIn)
{
    ASSERT_FALSE(current().hasCurrentProgram());
    EXPECT_EQ(CurrentProgramData::none, current().getSource());
    EXPECT_EQ(-1, current().getProgramIndex());
    EXPECT_EQ(-1, current().getPresetIndex());
    EXPECT_EQ(juce::String("Init Program"), current().getCurrentProgram().getName());
}

// Renaming slot 12 after selecting it changes what getCurrentProgram returns, so the current
// program follows the library slot instead of holding its own copy; trimEnd strips trailing
// padding from the stored name.
TEST_F(CurrentProgramDataTest, libraryProgramIsReadFreshFromTheLibrary)
{
    current().selectLibraryProgram(12);
    dataCenter().library().program(12).setName("Later");
    EXPECT_EQ(CurrentProgramData::libraryProgram, current().getSource());
    EXPECT_EQ(juce::String("Later"), current().getCurrentProgram().getName().trimEnd());
}

// A second selection of the same slot counts as no change: the recording device gets one program,
// and after the message loop runs the observer has one notification.
TEST_F(CurrentProgramDataTest, selectingTheSameLibraryProgramTwiceTransmitsItOnce)
{
    testsupport::RecordingLiveTransmission device;
    CountingProgramObserver observer;
    dataCenter().library().program(3).setName("Bass");

    current().selectLibraryProgram(3);
    current().selectLibraryProgram(3);
    ASSERT_EQ(1u, device.programs.size());
    EXPECT_EQ(juce::String("Bass"), device.programs[0].getName().trimEnd());

    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);
}

// Choosing program 7 of preset 0 empties a list selection of slots 4 and 5 and sends the preset's
// program to the device.
TEST_F(CurrentProgramDataTest, selectingAPresetProgramClearsTheProgramListSelection)
{
    testsupport::RecordingLiveTransmission device;
    dataCenter().presetLibrary().addPreset(presetNamed("Factory "));
    ui::SelectedProgramStatus::getInstance()->setSelected({4, 5});

    current().selectPresetProgram(0, 7);
    EXPECT_EQ(CurrentProgramData::presetProgram, current().getSource());
    EXPECT_EQ(0, ui::SelectedProgramStatus::getInstance()->getSelectedCount());
    EXPECT_EQ(juce::String("Factory 7"), current().getCurrentProgram().getName().trimEnd());
    ASSERT_EQ(1u, device.programs.size());
    EXPECT_EQ(juce::String("Factory 7"), device.programs[0].getName().trimEnd());
}

// Once the presets are cleared, the remembered preset index points nowhere; the getter falls back
// to the initial program, and standard output is captured to confirm it writes nothing there.
TEST_F(CurrentProgramDataTest, presetThatNoLongerExistsYieldsTheInitialProgram)
{
    dataCenter().presetLibrary().addPreset(presetNamed("Gone "));
    current().selectPresetProgram(0, 1);
    dataCenter().presetLibrary().clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(juce::String("Init Program"), current().getCurrentProgram().getName());
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "a stale index is not a programming error";
}

// Indices past the end (100) and below zero (-1) are both accepted by selectLibraryProgram and
// resolve to the initial program when read.
TEST_F(CurrentProgramDataTest, outOfRangeLibraryIndexYieldsTheInitialProgram)
{
    current().selectLibraryProgram(100);
    EXPECT_EQ(juce::String("Init Program"), current().getCurrentProgram().getName());
    current().selectLibraryProgram(-1);
    EXPECT_EQ(juce::String("Init Program"), current().getCurrentProgram().getName());
}

TEST_F(CurrentProgramDataTest, clearingTransmitsNothingAndNotifiesOnce)
{
    // The first selection is pumped through before the device and observer exist, so only the
    // clearing is counted: two clears send nothing and notify once.
    current().selectLibraryProgram(2);
    testsupport::pumpMessages();
    testsupport::RecordingLiveTransmission device;
    CountingProgramObserver observer;

    current().clearCurrentProgram();
    current().clearCurrentProgram();
    EXPECT_FALSE(current().hasCurrentProgram());
    EXPECT_TRUE(device.programs.empty());
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);
}

// An edit made through the undo manager refreshes observers while a library program is current;
// once a preset program is current, undoing that edit sends no notification.
TEST_F(CurrentProgramDataTest, undoManagerChangesRefreshOnlyALibraryProgram)
{
    CountingProgramObserver observer;
    current().selectLibraryProgram(0);
    testsupport::pumpMessages();
    observer.calls = 0;

    p40716_application::renameProgram(0, "Edited");
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);

    dataCenter().presetLibrary().addPreset(presetNamed("P "));
    current().selectPresetProgram(0, 0);
    testsupport::pumpMessages();
    observer.calls = 0;
    application::ApplicationUndoManager::getInstance()->undo();
    testsupport::pumpMessages();
    EXPECT_EQ(0, observer.calls) << "a preset program is not touched by library edits";
}

TEST(CurrentProgramDataStart, aSingleSelectedProgramBecomesCurrentAtCreation)
{
    // ctest runs every test in its own process, where the current program is created here; in
    // a whole-binary run an earlier test has created it already.
    if (CurrentProgramData::hasInstance())
        GTEST_SKIP() << "current program already created by an earlier test";
    // With exactly one list entry, 42, selected before the singleton exists, creating it makes
    // that slot the current library program; the state is reset by hand because this test has no
    // fixture.
    ui::SelectedProgramStatus::getInstance()->setSelected({42});
    auto* current = CurrentProgramData::getInstance();
    EXPECT_EQ(CurrentProgramData::libraryProgram, current->getSource());
    EXPECT_EQ(42, current->getProgramIndex());
    EXPECT_EQ(-1, current->getPresetIndex());
    testsupport::resetApplicationState();
}
