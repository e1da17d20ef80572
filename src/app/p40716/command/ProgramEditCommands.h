#pragma once

#include "app/p40716/command/CommandInteraction.h"

namespace p40716_menu
{
// The program list commands that need no clipboard: Clear, Rename and Program tuning. Each
// is one undoable transaction.
class ProgramEditCommands
{
public:
    explicit ProgramEditCommands(CommandInteraction& interaction);

    // Every selected program back to the initial program, in selection order.
    void clear();
    // The first selected program gets the name typed in the rename dialog.
    void rename();
    // The first selected program gets the tuning chosen in the program tuning dialog.
    void editProgramTuning();
    // The history of the first selected program's place; the version chosen there is put back
    // into the place as one undoable step.
    void history();

private:
    CommandInteraction& interaction;
};
} // namespace p40716_menu
