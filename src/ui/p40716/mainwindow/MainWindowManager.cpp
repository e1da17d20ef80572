#include "ui/p40716/mainwindow/MainWindowManager.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_ui
{
MainWindowManager::~MainWindowManager() = default;

void MainWindowManager::createMainWindow()
{
    if (mainWindow != nullptr)
        return;

    showMainWindow();
    midi::MidiDeviceManager::getInstance()->openPorts();
}

void MainWindowManager::showMainWindow()
{
    if (mainWindow == nullptr)
        mainWindow = std::make_unique<MainAppWindow>(*p40716_preferences::PreferencesData::getInstance());
}

void MainWindowManager::deleteMainWindow()
{
    // Also before the start-up sequence has completed (a quit during the device search): a
    // window left to the framework's final clean-up outlives the timer service its peer needs
    // and crashes the program on its way out.
    if (mainWindow == nullptr)
        return;

    midi::MidiDeviceManager::getInstance()->closePorts();
    mainWindow.reset();
}
} // namespace p40716_ui
