#pragma once

#include "app/uistate/ModalDialogStateObserver.h"
#include "app/uistate/SelectedProgramStatusObserver.h"
#include "data/Singleton.h"
#include "ui/command/ApplicationMenuCommands.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_menu
{
// Creates what the menu manager still uses in its destructor (the desktop, which the command
// manager leaves, the selection, the modal dialog state and the undo manager). As the first
// base it runs before the manager registers for deletion at shutdown, so the framework
// deletes all of these after the manager, never before.
class MenuManagerDependencies
{
protected:
    MenuManagerDependencies();
};

// Owns the command manager and the command target, and is the model of the menu bar: File,
// Edit, the device menu and Option, made of command items so that their texts, shortcuts and
// enabled states always follow the command target. The program selection, the modal dialog
// state and the undo history make the commands be re-evaluated.
class ApplicationMenuManager : private MenuManagerDependencies,
                               public Singleton<ApplicationMenuManager>,
                               public ui::SelectedProgramStatusObserver,
                               public ui::ModalDialogStateObserver,
                               public juce::ChangeListener,
                               public juce::MenuBarModel,
                               public juce::DeletedAtShutdown
{
public:
    ~ApplicationMenuManager() override;

    juce::ApplicationCommandManager& getCommandManager() { return commandManager; }
    ApplicationMenuCommands& getCommands() { return commands; }

    void selectedProgramsChanged() override;
    void modalDialogStateChanged() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected(int menuItemID, int topLevelMenuIndex) override;

private:
    friend class Singleton<ApplicationMenuManager>;
    ApplicationMenuManager();

    juce::ApplicationCommandManager commandManager;
    ApplicationMenuCommands commands;

    JUCE_DECLARE_NON_COPYABLE(ApplicationMenuManager)
};
} // namespace p40716_menu
