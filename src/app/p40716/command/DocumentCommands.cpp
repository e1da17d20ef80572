/*
 * Carries out New, New from programs, Quit and uninstall-and-quit on the library held by the data
 * center. Each replacing command runs the unsaved-changes check first. It then resets the library
 * and broadcasts the change, sets the edited flag, and refreshes the current program if it came
 * from the library. Last it forgets the document file and clears the undo history.
 */
#include "app/p40716/command/DocumentCommands.h"

#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/DataEditStatus.h"
#include "app/FileDiscardChecker.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/CurrentProgramData.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/PresetFileManager.h"

namespace p40716_menu
{
namespace
{
bool mayDiscardEdits()
{
    // True only when the check answers goOn; any other answer keeps the document untouched.
    return application::FileDiscardChecker().check() == application::FileDiscardChecker::goOn;
}
} // namespace

DocumentCommands::DocumentCommands(CommandInteraction& interactionToUse, const juce::File& presetFolderToUse)
    : interaction(interactionToUse), presetFolder(presetFolderToUse)
{
}

void DocumentCommands::newLibrary()
{
    if (!mayDiscardEdits())
        return;

    p40716_data::DataCenter::getInstance()->library().initializeAll();
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    // A fresh library has nothing to save, so it is marked unedited.
    application::DataEditStatus::getInstance()->clearEdited();
    p40716_data::CurrentProgramData::getInstance()->refreshIfLibraryProgram();
    application::LastSavedFileStatus::getInstance()->setFile(juce::File());
    // The undo history is cleared last: its steps refer to the library that was just replaced.
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
}

void DocumentCommands::newLibraryFrom(const std::vector<p40716_data::ProgramData>& programs)
{
    if (!mayDiscardEdits())
        return;

    auto& library = p40716_data::DataCenter::getInstance()->library();
    library.initializeAll();
    // Programs beyond the library's capacity are ignored; fewer programs leave the remaining
    // places initial, e.g. 3 programs fill places 0 to 2.
    for (size_t i = 0; i < programs.size() && i < static_cast<size_t>(p40716_data::LibraryData::numPrograms);
         ++i)
        library.program(static_cast<int>(i)) = programs[i];
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    // Marked edited, unlike a plain New, so quitting asks before the programs are lost.
    application::DataEditStatus::getInstance()->setEdited();
    p40716_data::CurrentProgramData::getInstance()->refreshIfLibraryProgram();
    application::LastSavedFileStatus::getInstance()->setFile(juce::File());
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
}

void DocumentCommands::quit()
{
    if (mayDiscardEdits())
        interaction.quit();
}

void DocumentCommands::uninstallPresetsAndQuit()
{
    // The user hears what goes before being asked about the document: declining leaves
    // everything as it was.
    p40716_file::PresetFileManager presets(presetFolder);
    if (!interaction.confirmUninstallPresets(presetFolder, presets.getNumPresetFiles()))
        return;
    // The document question comes second; cancelling it also leaves the presets installed.
    if (!mayDiscardEdits())
        return;
    // Presets are deleted only after both answers allowed it.
    presets.uninstallAll();
    interaction.quit();
}
} // namespace p40716_menu
