/*
 * Ties the command manager to the menu bar: commands are registered once, the menus are rebuilt
 * from command items each time one opens, and three observers make the manager re-query every
 * command's state.
 */
#include "ui/command/ApplicationMenuManager.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/command/MenuLayout.h"
#include "app/p40716/startup/DebugModeModel.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"

namespace p40716_menu
{
MenuManagerDependencies::MenuManagerDependencies()
{
    // These calls only create the objects, so all of them exist before any member of the manager
    // does.
    juce::Desktop::getInstance();
    ui::SelectedProgramStatus::getInstance();
    ui::ModalDialogState::getInstance();
    application::ApplicationUndoManager::getInstance();
}

ApplicationMenuManager::ApplicationMenuManager()
{
    // The menu bar watches this command manager for command changes, and each invocation starts at
    // commands.
    commandManager.registerAllCommandsForTarget(&commands);
    setApplicationCommandManagerToWatch(&commandManager);
    commandManager.setFirstCommandTarget(&commands);

    ui::SelectedProgramStatus::getInstance()->addListener(this);
    ui::ModalDialogState::getInstance()->addListener(this);
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

ApplicationMenuManager::~ApplicationMenuManager()
{
    ui::SelectedProgramStatus::getInstance()->removeListener(this);
    ui::ModalDialogState::getInstance()->removeListener(this);
    // The undo manager may already be gone at shutdown, hence the checked removal.
    application::ApplicationUndoManager::removeListenerIfAlive(this);
    setApplicationCommandManagerToWatch(nullptr);
}

void ApplicationMenuManager::selectedProgramsChanged()
{
    // Each of the three notices just tells the command manager that states changed, so the menus
    // ask getCommandInfo again.
    commandManager.commandStatusChanged();
}

void ApplicationMenuManager::modalDialogStateChanged()
{
    commandManager.commandStatusChanged();
}

void ApplicationMenuManager::changeListenerCallback(juce::ChangeBroadcaster*)
{
    commandManager.commandStatusChanged();
}

juce::StringArray ApplicationMenuManager::getMenuBarNames()
{
    juce::StringArray names;
    for (int menu = 0; menu < numMenus; ++menu)
        names.add(localizedText(menuNameKey(static_cast<MenuIndex>(menu))));
    return names;
}

juce::PopupMenu ApplicationMenuManager::getMenuForIndex(int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;
    // An index outside the menus gives an empty menu.
    if (topLevelMenuIndex < 0 || topLevelMenuIndex >= numMenus)
        return menu;

    // Rebuilt each time a menu opens, so the developer and debug items follow their flags.
    const auto& modes = *p40716_application::DebugModeModel::getInstance();
    for (const auto item : menuItems(static_cast<MenuIndex>(topLevelMenuIndex), modes.isDeveloperMode(),
                                     modes.isDebugWindowEnabled(), quitItemInFileMenu))
    {
        // menuSeparator in the layout becomes a separator; every other entry is a command id.
        if (item == menuSeparator)
            menu.addSeparator();
        else
            menu.addCommandItem(&commandManager, item);
    }
    return menu;
}

// Empty: command items are carried out by the command manager, not through this callback.
void ApplicationMenuManager::menuItemSelected(int, int) {}
} // namespace p40716_menu
