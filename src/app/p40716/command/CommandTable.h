#pragma once

#include "app/p40716/command/CommandIds.h"

namespace p40716_menu
{
// When a command may run, besides the rule that nothing runs while a modal dialog is open.
enum class CommandAvailability
{
    always,
    oneProgramSelected,
    someProgramSelected,
    canUndo,
    canRedo
};

// One row of the command table: what the menus show and when the command is enabled.
struct CommandDescription
{
    int id;
    // A key of the localized text table, or the menu text itself when textIsFixed.
    const char* text;
    bool textIsFixed;
    // "File", "Edit", "MIDI" or "Option".
    const char* category;
    // The shortcut's key, pressed with the command modifier; 0 for none.
    char shortcutKey;
    bool withShift;
    CommandAvailability availability;
};

// The row of a command; ids outside 1...39 are a programming error.
const CommandDescription& describeCommand(int id);
} // namespace p40716_menu
