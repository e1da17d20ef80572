#pragma once

namespace p40716_menu
{
// What the enabled state of the commands depends on, read from the program's state when the
// menus or shortcuts ask.
struct CommandState
{
    bool modalDialogShowing = false;
    int selectedProgramCount = 0;
    bool canUndo = false;
    bool canRedo = false;

    // The present state of the modal dialog flag, the program list selection and the undo
    // history.
    static CommandState current();
};

// While a modal dialog is open nothing is enabled; otherwise the command table's rule.
bool isCommandEnabled(int id, const CommandState& state);
} // namespace p40716_menu
