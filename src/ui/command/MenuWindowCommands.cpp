/*
 * Serves the main window the menu manager's command manager, menu bar and command target. It looks
 * up the ApplicationMenuManager singleton on every call and returns references into it, so that
 * singleton must outlive their use.
 */
#include "ui/command/MenuWindowCommands.h"

#include "ui/command/ApplicationMenuManager.h"

namespace p40716_menu
{
juce::ApplicationCommandManager& MenuWindowCommands::getCommandManager()
{
    return ApplicationMenuManager::getInstance()->getCommandManager();
}

juce::MenuBarModel& MenuWindowCommands::getMenuBarModel()
{
    return *ApplicationMenuManager::getInstance();
}

juce::ApplicationCommandTarget& MenuWindowCommands::getCommandTarget()
{
    return ApplicationMenuManager::getInstance()->getCommands();
}
} // namespace p40716_menu
