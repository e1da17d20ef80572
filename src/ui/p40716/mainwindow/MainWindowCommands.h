#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
// What the main window takes from the application's command system: the command manager
// (key mappings, header buttons), the menu bar model and the target that handles every
// command after the main component. The menu side installs its implementation before the
// window is created; without one the window has no menu bar and the buttons trigger nothing.
class MainWindowCommands
{
public:
    virtual ~MainWindowCommands() = default;

    virtual juce::ApplicationCommandManager& getCommandManager() = 0;
    virtual juce::MenuBarModel& getMenuBarModel() = 0;
    virtual juce::ApplicationCommandTarget& getCommandTarget() = 0;

    // nullptr when none is installed.
    static MainWindowCommands* installed();
    // The caller keeps ownership; nullptr removes it.
    static void install(MainWindowCommands* commands);
};
} // namespace p40716_ui
