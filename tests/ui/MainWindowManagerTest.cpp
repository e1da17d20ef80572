#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "app/p40716/startup/StartupCompleted.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/AppStateReset.h"

#include <gtest/gtest.h>

namespace
{
class MainWindowLifetime : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        // No platform MIDI in tests: the ports the window opens are in-process ones.
        if (!midi::MidiDeviceManager::hasInstance())
            midi::MidiDeviceManager::setServiceFactory(
                [] { return std::make_unique<midi::VirtualMidiService>(); });
    }

    void TearDown() override
    {
        p40716_application::startupCompleted = true;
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

TEST_F(MainWindowLifetime, KeepsTheWindowUntilStartUpHasCompleted)
{
    manager().createMainWindow();
    p40716_application::startupCompleted = false;
    manager().deleteMainWindow();
    EXPECT_NE(manager().getMainWindow(), nullptr);

    p40716_application::startupCompleted = true;
    manager().deleteMainWindow();
    EXPECT_EQ(manager().getMainWindow(), nullptr);
    EXPECT_FALSE(midi::MidiDeviceManager::getInstance()->arePortsOpen());
}
