/*
 * Opens the program's dialogs and windows for the commands, mostly by forwarding to each dialog's
 * or window's own show function. The comparison, backup, place-history and add-files dialogs first
 * take a ModalDialogScope. If another dialog already holds that scope, they show nothing and end
 * with nullopt or a plain return. A result of 1 means the dialog was accepted. Any other result,
 * or an accepted dialog with nothing chosen, gives nullopt.
 */
#include "ui/command/DialogCommandInteraction.h"

#include "app/p40716/report/ComparisonRows.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/ProgramName.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/file/FileDialogInteraction.h"
#include "ui/p40716/collection/CollectionComponent.h"
#include "ui/p40716/collection/CollectionWindow.h"
#include "ui/p40716/debug/DebugWindowCommands.h"
#include "ui/p40716/dialog/AboutComponent.h"
#include "ui/p40716/dialog/BackupChooserComponent.h"
#include "ui/p40716/dialog/ComparisonComponent.h"
#include "ui/p40716/dialog/PlaceHistoryComponent.h"
#include "ui/p40716/dialog/PreferencesEditComponent.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/dialog/WriteConfirmation.h"
#include "ui/p40716/preset/PresetWindowCommands.h"
#include "ui/p40716/tuning/TuningDialogCommands.h"

namespace p40716_menu
{
std::optional<juce::String> DialogCommandInteraction::askProgramName()
{
    p40716_data::ProgramName name;
    // The dialog fills name in place, and only a result of 1 counts as accepted; the text is read
    // only after that.
    if (ProgramNameEditComponent::showDialog(name) != 1)
        return std::nullopt;
    return name.getText();
}

std::optional<int> DialogCommandInteraction::askProgramTuning()
{
    return p40716_ui::askProgramTuningDialog();
}

void DialogCommandInteraction::showImportTuningWindow()
{
    p40716_ui::showTuningImportDialog();
}

void DialogCommandInteraction::showTuningTemplate()
{
    p40716_ui::showTuningTemplateDialog();
}

void DialogCommandInteraction::showPresetWindow()
{
    p40716_ui::showPresetWindowCommand();
}

void DialogCommandInteraction::showDebugWindow()
{
    p40716_debug::showDebugWindowCommand();
}

bool DialogCommandInteraction::confirmWrite()
{
    return p40716_ui::confirmWrite();
}

bool DialogCommandInteraction::editPreferences()
{
    // Any result other than 0 gives true, so every non-zero result the dialog ends with counts the
    // same.
    return PreferencesEditComponent::showDialog() != 0;
}

void DialogCommandInteraction::showAbout()
{
    AboutComponent::showDialog();
}

bool DialogCommandInteraction::confirmUninstallPresets(const juce::File& presetFolder, int numPresetFiles)
{
    // juce::String::replace swaps every occurrence: with 12 files, each "%d" becomes "12" and each
    // "%s" becomes the folder's full path.
    const auto message = localizedText("UninstallPresetsCheckMessage")
                             .replace("%d", juce::String(numPresetFiles))
                             .replace("%s", presetFolder.getFullPathName());
    return AlertDialog::showOkCancel(localizedText("UninstallPresetsCheckTitle"), message);
}

void DialogCommandInteraction::showComparison(const p40716_data::LibraryComparison& comparison,
                                              const p40716_data::LibraryData& document,
                                              const p40716_data::LibraryData& device)
{
    ui::ModalDialogScope scope;
    // Another dialog is open, so the comparison is dropped rather than stacked over it.
    if (scope.isDialogAlreadyShowing())
        return;
    // Rows and summary are built once from the three inputs before showing; the component keeps
    // them for the whole modal loop.
    ComparisonComponent content(p40716_application::comparisonRows(comparison, document, device),
                                p40716_application::comparisonSummary(comparison));
    ui::ModalDialogPresenter::show(content, localizedText("ComparisonDialogTitle"));
}

std::optional<juce::File> DialogCommandInteraction::chooseBackup(const juce::File& backupFolder)
{
    ui::ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return std::nullopt;
    BackupChooserComponent content(p40716_application::BackupFolder::list(backupFolder), backupFolder);
    // getChosen() is checked after a result of 1 because the dialog can be accepted with no backup
    // picked; only a real choice is dereferenced.
    if (ui::ModalDialogPresenter::show(content, localizedText("OpenBackupDialogTitle")) != 1 ||
        content.getChosen() == nullptr)
        return std::nullopt;
    return content.getChosen()->file;
}

std::optional<p40716_data::ProgramData> DialogCommandInteraction::choosePlaceVersion(int programIndex)
{
    ui::ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return std::nullopt;
    // The component gets both the index and the program currently at that index in the DataCenter
    // library.
    PlaceHistoryComponent content(programIndex,
                                  p40716_data::DataCenter::getInstance()->library().program(programIndex));
    // Started before show(), which runs the modal loop and returns only when the dialog closes.
    content.askCollection();
    // The title shows the 1-based index, padded to three digits: programIndex 4 becomes "005", 99
    // becomes "100".
    if (ui::ModalDialogPresenter::show(
            content, localizedText("PlaceHistoryTitle")
                         .replace("%1", juce::String(programIndex + 1).paddedLeft('0', 3))) != 1 ||
        content.getChosen() == nullptr)
        return std::nullopt;
    return content.getChosen()->program;
}

void DialogCommandInteraction::showCollectionWindow()
{
    p40716_ui::CollectionWindowManager::getInstance().openWindow();
}

void DialogCommandInteraction::addToCollection()
{
    juce::Array<juce::File> chosen;
    {
        ui::ModalDialogScope scope;
        if (scope.isDialogAlreadyShowing())
            return;
        chosen = p40716_application::FileDialogInteraction::installed().chooseFilesAndFoldersToAdd(
            localizedText("FileAddToCollectionTitle"));
    }
    // An empty selection, as after cancelling the chooser, leaves the collection window unopened.
    if (chosen.isEmpty())
        return;
    auto& windows = p40716_ui::CollectionWindowManager::getInstance();
    windows.openWindow();
    // The window is looked up again after openWindow and may still be null; the paths are added
    // only when it exists.
    if (auto* window = windows.getWindow())
        window->getCollection().addPaths(chosen);
}

void DialogCommandInteraction::quit()
{
    juce::JUCEApplicationBase::quit();
}
} // namespace p40716_menu
