/*
 * Builds the program list's context menu from the installed main window commands and runs the
 * rename and clear keys as direct command invocations. Every item, and both keys, does nothing
 * without installed commands.
 */
#include "ui/p40716/programlist/ProgramListRowMenu.h"

#include "app/p40716/command/CommandIds.h"
#include "app/text/LocalizedText.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"

namespace p40716_ui
{
namespace
{
using namespace p40716_menu;

// Marks a separator in itemCommands, not a command.
constexpr int separator = 0;

// Items whose menu bar text does not suit a menu on the selected rows; the others show the
// command's own text.
juce::String rowMenuText(int commandId)
{
    switch (commandId)
    {
    case editProgramName:
        return localizedText("ProgramListMenuRename");
    case editProgramTuning:
        return localizedText("ProgramListMenuProgramTuning");
    case midiReceiveProgram:
        return localizedText("ProgramListMenuReceiveSelected");
    case midiWriteProgram:
        return localizedText("ProgramListMenuWriteSelected");
    default:
        // An empty string makes addCommandItem show the command's registered name.
        return {};
    }
}

void invoke(int commandId)
{
    // Runs synchronously, as false asks. Without installed commands it does nothing.
    if (auto* commands = MainWindowCommands::installed())
        commands->getCommandManager().invokeDirectly(commandId, false);
}
} // namespace

std::vector<int> ProgramListRowMenu::itemCommands()
{
    // Separators split the items into groups: program edits, clipboard, MIDI transfer, undo.
    return {editProgramName,  editProgramTuning, editProgramHistory, separator, editCut,
            editCopy,         editPaste,         editClear,          separator, midiReceiveProgram,
            midiWriteProgram, separator,         editUndo,           editRedo};
}

juce::PopupMenu ProgramListRowMenu::makeRowMenu()
{
    juce::PopupMenu menu;
    auto* commands = MainWindowCommands::installed();
    // Without commands the menu comes back empty rather than with items no manager could run.
    if (commands == nullptr)
        return menu;

    for (const auto commandId : itemCommands())
    {
        if (commandId == separator)
            menu.addSeparator();
        else
            menu.addCommandItem(&commands->getCommandManager(), commandId, rowMenuText(commandId));
    }
    return menu;
}

void ProgramListRowMenu::renameSelected()
{
    invoke(editProgramName);
}

void ProgramListRowMenu::clearSelected()
{
    invoke(editClear);
}
} // namespace p40716_ui
