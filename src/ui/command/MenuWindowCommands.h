#pragma once

#include "ui/p40716/mainwindow/MainWindowCommands.h"

namespace p40716_menu
{
// Gives the main window the menu manager's command manager, menu bar and command target.
class MenuWindowCommands : public p40716_ui::MainWindowCommands
{
public:
    juce::ApplicationCommandManager& getCommandManager() override;
    juce::MenuBarModel& getMenuBarModel() override;
    juce::ApplicationCommandTarget& getCommandTarget() override;
};
} // namespace p40716_menu
