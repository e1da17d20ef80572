#include "ui/p40716/mainwindow/MainWindowManager.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/StartupCompleted.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_ui
{
MainWindowManager::~MainWindowManager() = default;

void MainWindowManager::createMainWindow()
{
    if (mainWindow != nullptr)
        return;

    mainWindow = std::make_unique<MainAppWindow>(*p40716_preferences::PreferencesData::getInstance());
    midi::MidiDeviceManager::getInstance()->openPorts();
}

void MainWindowManager::deleteMainWindow()
{
    if (mainWindow == nullptr || !p40716_application::startupCompleted)
        return;

    midi::MidiDeviceManager::getInstance()->closePorts();
    mainWindow.reset();
}
} // namespace p40716_ui
