/*
 * Runs the deferred start steps: the preset window is shown through the command interaction, and
 * the library receive goes through the command manager like its menu command.
 */
#include "ui/startup/WindowStartupActions.h"

#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/CommandInteraction.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/p40716/mainwindow/MainWindowManager.h"

namespace p40716_application
{
void WindowStartupActions::showPresetWindow()
{
    p40716_menu::CommandInteraction::installed().showPresetWindow();
    // The main window, if there is one, then comes to the front and takes focus.
    if (auto* window = p40716_ui::MainWindowManager::getInstance()->getMainWindow())
        window->toFront(true);
}

void WindowStartupActions::receiveLibrary()
{
    // false runs the command now rather than asynchronously.
    p40716_menu::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly(
        p40716_menu::midiReceiveLibrary, false);
}
} // namespace p40716_application
