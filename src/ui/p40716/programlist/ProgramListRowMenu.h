#pragma once

#include "ui/programlist/ProgramListRowCommands.h"

#include <vector>

namespace p40716_ui
{
// The program list's context menu and keys as the application's numbered commands, taken
// from the installed main window commands: the menu's items are command items, so their
// enabled states follow the command table (one or several programs selected, the undo
// history, no modal dialog), and the keys run through the command manager under the same
// rules. Without installed commands the menu is empty and the keys do nothing.
class ProgramListRowMenu : public ui::ProgramListRowCommands
{
public:
    // The items in order, command ids with 0 for a separator.
    static std::vector<int> itemCommands();

    juce::PopupMenu makeRowMenu() override;
    void renameSelected() override;
    void clearSelected() override;
};
} // namespace p40716_ui
