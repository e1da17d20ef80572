/*
 * Shared fixture for the device command tests. Each test starts from a reset application state and
 * a virtual device filled by the rig, whose starting contents are kept in deviceContents. A
 * communication manager runs the exchanges in the dialog runner. Commands are built per call from
 * that manager, the answering interaction and preferences kept in a temporary folder.
 */
#pragma once

#include "app/ApplicationUndoManager.h"
#include "app/p40716/command/DeviceCommands.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/LibraryComparison.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "support/AppStateReset.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/communication/CommunicationDialogRunner.h"

#include <gtest/gtest.h>

// The device commands against the virtual quarvel, run in the communication dialog, with the
// settings in a folder of their own (backups go beside them).
namespace devicecommandstest
{

class AnsweringInteraction : public p40716_menu::CancellingCommandInteraction
{
public:
    // Counts each write question and answers with writeConfirmed, so a test can refuse a write.
    bool confirmWrite() override
    {
        ++writeQuestions;
        return writeConfirmed;
    }

    void showComparison(const p40716_data::LibraryComparison& comparison, const p40716_data::LibraryData&,
                        const p40716_data::LibraryData&) override
    {
        // Keeps each comparison for inspection; the two libraries are ignored.
        shownComparisons.push_back(comparison);
    }

    bool writeConfirmed = true;
    int writeQuestions = 0;
    std::vector<p40716_data::LibraryComparison> shownComparisons;
};

inline p40716_data::LibraryData& library()
{
    return p40716_data::DataCenter::getInstance()->library();
}

inline juce::String undoDescription()
{
    return application::ApplicationUndoManager::getInstance()->getUndoDescription();
}

class DeviceCommandsTest : public testing::Test
{
protected:
    DeviceCommandsTest()
    {
        // Clears the shared state (library, undo history, status) so nothing leaks in from a
        // previous test; the destructor clears it again on the way out.
        testsupport::resetApplicationState();
        clock.setAutoAdvance(0);
        // A copy of what the device held at the start; tests compare against it because the device
        // itself may be overwritten.
        deviceContents = rig.fillDevice(3);
        // Tests that call setRunner(nullptr) replace this with the headless runner.
        manager.setRunner(&dialogRunner);
    }

    ~DeviceCommandsTest() override { testsupport::resetApplicationState(); }

    p40716_menu::DeviceCommands commands()
    {
        // A fresh DeviceCommands on each call, borrowing the fixture's manager, interaction and
        // preferences.
        return p40716_menu::DeviceCommands(manager, interaction, preferences);
    }

    testsupport::ScopedTemporaryFolder temporary;
    // Declaration order matters: the folder exists before the preferences inside it, and the
    // scheduler and clock exist before the rig, whose device manager the manager and dialog runner
    // use.
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    p40716_data::LibraryData deviceContents;
    p40716_midi::MidiCommunicationManager manager{*rig.deviceManager};
    midi::CommunicationDialogRunner dialogRunner{*rig.deviceManager};
    AnsweringInteraction interaction;
};
} // namespace devicecommandstest
