/*
 * Checks that the main-window manager, reached through getInstance, keeps a single window however
 * often creation is asked for. It also checks that deleting the window closes the MIDI ports
 * whether or not start-up had completed. Each test runs on in-process MIDI ports after the
 * application state is reset.
 */
#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "app/p40716/startup/StartupCompleted.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "support/AppStateReset.h"
#include "support/InProcessMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
class MainWindowLifetime : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        testsupport::useInProcessMidiPorts();
    }

    void TearDown() override
    {
        // Teardown deletes any window a test left and clears startupCompleted, which the deletion
        // tests set, so no test inherits either.
        manager().deleteMainWindow();
        p40716_application::startupCompleted = false;
        testsupport::resetApplicationState();
    }

    static p40716_ui::MainWindowManager& manager() { return *p40716_ui::MainWindowManager::getInstance(); }
};
} // namespace

TEST_F(MainWindowLifetime, CreatesOneWindowHowEverOftenAsked)
{
    manager().createMainWindow();
    auto* window = manager().getMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOnDesktop());

    manager().createMainWindow();
    EXPECT_EQ(manager().getMainWindow(), window);
}

// A quit can arrive while the start-up device search still runs: the window and the ports go
// all the same, before the framework's final clean-up.
class MainWindowDeletion : public MainWindowLifetime, public testing::WithParamInterface<bool>
{
};

TEST_P(MainWindowDeletion, ClosesThePortsAndDeletesTheWindow)
{
    manager().createMainWindow();
    // Both values of the flag must lead to the same end: no window and no open ports.
    p40716_application::startupCompleted = GetParam();
    manager().deleteMainWindow();
    EXPECT_EQ(manager().getMainWindow(), nullptr);
    EXPECT_FALSE(midi::MidiDeviceManager::getInstance()->arePortsOpen());
}

INSTANTIATE_TEST_SUITE_P(StartUpCompletedOrNot, MainWindowDeletion, testing::Bool());
