/*
 * Answers the command manager for the contiguous id range firstCommandId to lastCommandId and runs
 * each command by building a short-lived helper for it (document, file dialog, device, clipboard
 * or program edit commands) around the installed interaction. Texts, shortcuts and categories come
 * from describeCommand, the enabled state from isCommandEnabled on the current command state.
 * Commands that load data announce the change afterwards through the data change broadcaster.
 */
#include "ui/command/ApplicationMenuCommands.h"

#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/p40716/command/CommandEnabling.h"
#include "app/p40716/command/CommandTable.h"
#include "app/p40716/command/DeviceCommands.h"
#include "app/p40716/command/DocumentCommands.h"
#include "app/p40716/command/ProgramEditCommands.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/MidiPortPreferences.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogState.h"
#include "file/p40716/PresetFileManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "ui/FontLibrary.h"
#include "ui/command/ClipboardCommands.h"
#include "ui/file/FileDialogProcessor.h"
#include "ui/p40716/PreferencesDataUpdater.h"

namespace p40716_menu
{
namespace
{
void notifyDataChanged()
{
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

// The child folder named by PresetFileManager inside the settings folder; each DocumentCommands is
// given it.
juce::File presetFolder()
{
    const auto settingsFolder = p40716_preferences::PreferencesData::getInstance()->getPreferencesFolder();
    return settingsFolder.getChildFile(p40716_file::PresetFileManager::folderName);
}

// After the preferences dialog: store the settings and apply them again. A new choice of ports
// takes effect at once; whatever listens to the ports (the note monitor) goes on listening.
void applyPreferencesAgain()
{
    auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    // Order: the settings are saved, the port choice is applied to the device manager before the
    // communication manager reopens its ports, and the list fonts go last.
    preferences.save();
    p40716_preferences::applyMidiPortPreferences(preferences, *midi::MidiDeviceManager::getInstance());
    p40716_midi::MidiCommunicationManager::getInstance()->reopenPorts();
    p40716_preferences::PreferencesDataUpdater(preferences, *ui::FontLibrary::getInstance(),
                                               *application::PreferencesDataChangeBroadcaster::getInstance())
        .applyListFonts();
}

// A fresh DeviceCommands for each device command, over the communication manager singleton.
DeviceCommands deviceCommands(CommandInteraction& interaction)
{
    return DeviceCommands(*p40716_midi::MidiCommunicationManager::getInstance(), interaction);
}
} // namespace

juce::ApplicationCommandTarget* ApplicationMenuCommands::getNextCommandTarget()
{
    // Ends the chain at the application, so commands this target does not handle can still reach
    // it.
    return juce::JUCEApplication::getInstance();
}

void ApplicationMenuCommands::getAllCommands(juce::Array<juce::CommandID>& commandIds)
{
    // Every id in the range is registered, including ids that run has no case for; those do
    // nothing.
    for (int id = firstCommandId; id <= lastCommandId; ++id)
        commandIds.add(id);
}

void ApplicationMenuCommands::getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    // Ids outside the range leave result untouched.
    if (commandID < firstCommandId || commandID > lastCommandId)
        return;

    const auto& command = describeCommand(commandID);
    // Fixed texts are shown as written; the others are keys looked up in the localized texts.
    const auto name = command.textIsFixed ? juce::String(command.text) : localizedText(command.text);
    result.setInfo(name, {}, command.category, 0);
    if (command.shortcutKey != 0)
    {
        // commandModifier is Cmd on macOS and Ctrl elsewhere; a command with shortcut key 's' and
        // withShift set gets Cmd or Ctrl plus Shift plus S.
        int modifiers = juce::ModifierKeys::commandModifier;
        if (command.withShift)
            modifiers |= juce::ModifierKeys::shiftModifier;
        result.addDefaultKeypress(command.shortcutKey, juce::ModifierKeys(modifiers));
    }
#if !JUCE_MAC
    // Ctrl+Y redoes too, as Linux and Windows programs let it.
    if (commandID == editRedo)
        result.addDefaultKeypress('y', juce::ModifierKeys::commandModifier);
#endif
    // Evaluated anew each time the manager asks, which the menu manager triggers on selection,
    // dialog and undo changes.
    result.setActive(isCommandEnabled(commandID, CommandState::current()));
}

bool ApplicationMenuCommands::perform(const InvocationInfo& info)
{
    // Returning false lets the manager pass foreign ids on to the next target.
    if (info.commandID < firstCommandId || info.commandID > lastCommandId)
        return false;
    // A command that reaches us while a dialog is open (a shortcut, a button) is swallowed.
    if (!ui::ModalDialogState::getInstance()->isShowing())
        run(info.commandID);
    // True even when swallowed, so the command does not travel on to the application.
    return true;
}

void ApplicationMenuCommands::run(int commandID)
{
    auto& interaction = CommandInteraction::installed();
    // Made only for the file commands: it reads where the settings live.
    const auto files = [] { return p40716_application::FileDialogProcessor(); };

    switch (commandID)
    {
    case fileNew:
        DocumentCommands(interaction, presetFolder()).newLibrary();
        break;
    case fileOpen:
        files().openLibrary();
        // Announced after the dialog returns, whether or not a library was opened.
        notifyDataChanged();
        break;
    case fileOpenBackup:
        // chooseBackup yields nothing when no backup is chosen; the change is announced either
        // way.
        if (const auto chosen = interaction.chooseBackup(
                DeviceCommands::backupFolder(*p40716_preferences::PreferencesData::getInstance())))
            files().openBackup(*chosen);
        notifyDataChanged();
        break;
    case fileSave:
        // Unlike the loads above, saves and exports send no data change notice.
        files().save();
        break;
    case fileSaveAs:
        files().saveAs();
        break;
    case fileLoadProgram:
        files().loadProgram();
        notifyDataChanged();
        break;
    case fileSaveProgram:
        files().saveProgram();
        break;
    case fileLoadTuning:
        files().loadTuning();
        break;
    case fileSaveTuning:
        files().saveTuning();
        break;
    case fileImportTuningWindow:
        interaction.showImportTuningWindow();
        break;
    case fileImportTuning:
        files().importScala();
        break;
    case fileImportTuningMap:
        files().importMap();
        break;
    case fileExportTuning:
        files().exportScala();
        break;
    case fileImportSyx:
        files().importSyx();
        break;
    case fileExportSyx:
        files().exportSyx();
        break;
    case fileImportPresetFile:
        files().importPresetFile();
        break;
    case fileImportQuenorEditorFile:
        files().importQuenorEditorFile();
        break;
    case fileSavePreset:
        files().makePresetFile();
        break;
    case fileExit:
        // Quit goes through DocumentCommands with the preset folder, not straight to the
        // application.
        DocumentCommands(interaction, presetFolder()).quit();
        break;
    case fileTuningTemplate:
        interaction.showTuningTemplate();
        break;
    case editUndo:
        // Undo and redo act on the shared undo manager, whose change notices refresh the enabled
        // states.
        application::ApplicationUndoManager::getInstance()->undo();
        break;
    case editRedo:
        application::ApplicationUndoManager::getInstance()->redo();
        break;
    case editCut:
        // Clipboard commands take no interaction: they work on the selection and the system
        // clipboard.
        ClipboardCommands().cut();
        break;
    case editCopy:
        ClipboardCommands().copy();
        break;
    case editPaste:
        ClipboardCommands().paste();
        break;
    case editClear:
        // Program edits get the interaction, like the device commands below.
        ProgramEditCommands(interaction).clear();
        break;
    case editProgramName:
        ProgramEditCommands(interaction).rename();
        break;
    case editProgramTuning:
        ProgramEditCommands(interaction).editProgramTuning();
        break;
    case editProgramHistory:
        ProgramEditCommands(interaction).history();
        break;
    case midiReceiveLibrary:
        deviceCommands(interaction).receiveLibrary();
        break;
    case midiWriteLibrary:
        deviceCommands(interaction).writeLibrary();
        break;
    case midiReceiveProgram:
        deviceCommands(interaction).receiveSelectedPrograms();
        break;
    case midiWriteProgram:
        deviceCommands(interaction).writeSelectedPrograms();
        break;
    case midiReceiveTuning:
        deviceCommands(interaction).receiveTuning();
        break;
    case midiWriteTuning:
        deviceCommands(interaction).writeTuning();
        break;
    case midiTransCurrentTuning:
        deviceCommands(interaction).transmitCurrentTuning();
        break;
    case midiCompareWithDevice:
        deviceCommands(interaction).compareWithDevice();
        break;
    case optionPreferences:
        // The settings are applied again only when editPreferences returns true.
        if (interaction.editPreferences())
            applyPreferencesAgain();
        break;
    case optionOpenPresetWindow:
        interaction.showPresetWindow();
        break;
    case fileAddToCollection:
        interaction.addToCollection();
        break;
    case optionOpenCollection:
        interaction.showCollectionWindow();
        break;
    case optionAbout:
        interaction.showAbout();
        break;
    case optionInit:
        // Runs with the same preset folder as New and Quit.
        DocumentCommands(interaction, presetFolder()).uninstallPresetsAndQuit();
        break;
    case optionOpenDebugWindow:
        interaction.showDebugWindow();
        break;
    default:
        break;
    }
}
} // namespace p40716_menu
