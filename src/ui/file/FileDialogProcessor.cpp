/*
 * Turns each file command into a sequence of steps. It guards against another open dialog, asks
 * for a file, runs the matching FileAccessProcessor operation, then reports the outcome. Choosers
 * and questions run inside a ModalDialogScope, so a command started while a dialog shows does
 * nothing; the Scala imports skip that check because they run inside their own dialog. A non-zero
 * code goes to the error box through the installed dialogs. Code 0 with a done key goes to the
 * exchange status line. Every command checks for File() before touching a file, since that value
 * means the chooser was cancelled or refused.
 */
#include "ui/file/FileDialogProcessor.h"

#include "app/FileDiscardChecker.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/backup/BackupFolder.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "file/FileExtensionChecker.h"
#include "file/p40716/FileExtensions.h"
#include "ui/file/FileErrorMessages.h"

#include <algorithm>

namespace p40716_application
{
namespace
{
namespace extension = p40716_file::extension;

bool hasSelectedProgram()
{
    return ui::SelectedProgramStatus::getInstance()->getSelectedCount() > 0;
}

int firstSelectedProgram()
{
    return ui::SelectedProgramStatus::getInstance()->getSelected(0);
}

bool scaleTarget()
{
    return ui::tuningEditorState.isScaleTarget();
}

// Success means code 0. The status text and its tooltip come from the same localized key, with
// "%1" replaced by the file's name in the text and by its full path in the tooltip. Without a key
// nothing is posted, but the result still follows the code.
bool reportedDone(int code, const char* doneKey, const juce::File& file)
{
    if (code == 0 && doneKey != nullptr)
        ExchangeStatus::getInstance()->set(localizedText(doneKey).replace("%1", file.getFileName()), false,
                                           localizedText(doneKey).replace("%1", file.getFullPathName()));
    return code == 0;
}
} // namespace

// The dialogs are held by reference, so they must outlive this processor. The access object is
// moved in.
FileDialogProcessor::FileDialogProcessor(FileDialogInteraction& dialogsToUse)
    : FileDialogProcessor(dialogsToUse, FileAccessProcessor())
{
}

FileDialogProcessor::FileDialogProcessor(FileDialogInteraction& dialogsToUse, FileAccessProcessor accessToUse)
    : dialogs(dialogsToUse), access(std::move(accessToUse))
{
}

juce::File FileDialogProcessor::chooseToOpen(const char* titleKey, const char* fileExtension,
                                             bool insideModalDialog)
{
    const auto title = localizedText(titleKey);
    const auto pattern = juce::String("*") + fileExtension;
    // Inside a dialog the scope check is skipped. The enclosing modal dialog would otherwise count
    // as a dialog already showing, and the chooser would be cancelled.
    if (insideModalDialog)
        return dialogs.chooseFileToOpen(title, pattern);

    ui::ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return {};
    return dialogs.chooseFileToOpen(title, pattern);
}

juce::File FileDialogProcessor::chooseToSave(const char* titleKey, const char* fileExtension,
                                             const char* companionExtension)
{
    juce::File typed;
    {
        // The scope covers only the chooser. It ends before the backup message and the replace
        // questions, which go to the dialogs directly.
        ui::ModalDialogScope scope;
        if (scope.isDialogAlreadyShowing())
            return {};
        typed = dialogs.chooseFileToSave(localizedText(titleKey), juce::String("*") + fileExtension);
    }
    if (typed == juce::File())
        return {};

    // The chooser warned only about the name as typed. Forcing the extension can lead to a
    // different existing file, which is why mayReplace compares the typed and forced names.
    const auto target = file::FileExtensionChecker(fileExtension).applyTo(typed);
    // Saving into a backup folder is refused before any replacement question is asked.
    if (isBackupTarget(target))
    {
        dialogs.showMessage(localizedText("CommonErrorDialogTitle"),
                            localizedText("FileSaveIntoBackupsRefused"));
        return {};
    }
    if (!mayReplace(typed, target))
        return {};
    // The companion file shares the target's name with the other extension. The chooser never saw
    // it, so it needs its own consent before anything is written.
    if (companionExtension != nullptr && !mayReplace(typed, target.withFileExtension(companionExtension)))
        return {};
    return target;
}

bool FileDialogProcessor::mayReplace(const juce::File& warnedAbout, const juce::File& target)
{
    // No question is asked when the chooser already warned about this very file or when nothing
    // would be overwritten. Otherwise only OK allows replacing, and the default interaction
    // answers Cancel.
    if (target == warnedAbout || !target.exists())
        return true;
    const auto message = localizedText("FileReplaceCheckMessage").replace("%s", target.getFileName());
    return dialogs.askOkCancel(localizedText("FileReplaceCheckTitle"), message);
}

bool FileDialogProcessor::reportRead(int code, const char* doneKey, const juce::File& file)
{
    if (code != 0)
        showReadError(code, dialogs);
    return reportedDone(code, doneKey, file);
}

bool FileDialogProcessor::reportReadOverDialog(int code, const char* doneKey, const juce::File& file)
{
    if (code != 0)
        showReadErrorOverDialog(code, dialogs);
    return reportedDone(code, doneKey, file);
}

bool FileDialogProcessor::reportWrite(int code, const char* doneKey, const juce::File& file)
{
    if (code != 0)
        showWriteError(code, dialogs);
    return reportedDone(code, doneKey, file);
}

bool FileDialogProcessor::openLibrary()
{
    // The modal check comes before the unsaved-edits question, so that question never appears over
    // another dialog. Any answer other than goOn stops the command.
    if (ui::ModalDialogState::getInstance()->isShowing())
        return false;
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    const auto chosen = chooseToOpen("FileOpenLibraryTitle", extension::library);
    return chosen != juce::File() && reportRead(access.readLibrary(chosen), "StatusOpened", chosen);
}

bool FileDialogProcessor::openBackup(const juce::File& backup)
{
    using p40716_data::LibraryData;
    if (ui::ModalDialogState::getInstance()->isShowing())
        return false;
    // A folder is treated as a several-program write. Program, scale and octave files are checked
    // against their own place counts. Any other file is read as a whole library backup, and only
    // that path asks about unsaved edits, since only it replaces the document.
    if (backup.isDirectory())
        return openProgramsBackup(backup);
    const auto place = BackupFolder::placeOf(backup);
    if (backup.hasFileExtension(extension::program))
        return placeExists(place, LibraryData::numPrograms) &&
               reportRead(access.readProgram(backup, place), "StatusOpenedBackup", backup);
    if (backup.hasFileExtension(extension::tuneScale))
        return placeExists(place, LibraryData::numScales) &&
               reportRead(access.readTuneScale(backup, place), "StatusOpenedBackup", backup);
    if (backup.hasFileExtension(extension::tuneOct))
        return placeExists(place, LibraryData::numOctaves) &&
               reportRead(access.readTuneOct(backup, place), "StatusOpenedBackup", backup);
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    return reportRead(access.readBackupLibrary(backup), "StatusOpenedBackup", backup);
}

bool FileDialogProcessor::openProgramsBackup(const juce::File& writeFolder)
{
    // Files are paired with their place and sorted by place. An empty folder fails through
    // placeExists(-1, 0), which shows the no-place message.
    std::vector<std::pair<int, juce::File>> programs;
    for (const auto& file :
         writeFolder.findChildFiles(juce::File::findFiles, false, juce::String("*") + extension::program))
        programs.emplace_back(BackupFolder::placeOf(file), file);
    std::sort(programs.begin(), programs.end());
    if (programs.empty())
        return placeExists(-1, 0);
    // Every place is checked before any program is read, so a badly named file refuses the whole
    // folder before any read runs.
    for (const auto& program : programs)
        if (!placeExists(program.first, p40716_data::LibraryData::numPrograms))
            return false;
    // Reads stop at the first failure. Each program read is reported without a done key, so one
    // status line naming the folder follows at the end.
    for (const auto& [place, file] : programs)
        if (!reportRead(access.readProgram(file, place)))
            return false;
    return reportedDone(0, "StatusOpenedBackup", writeFolder);
}

// Valid places are 0 to count - 1. For a count of 3, places 0, 1 and 2 pass, while -1 and 3 show
// the message and return false.
bool FileDialogProcessor::placeExists(int place, int count)
{
    if (juce::isPositiveAndBelow(place, count))
        return true;
    // A hand-named "... Program 101" must not land in the library's spare record.
    dialogs.showMessage(localizedText("CommonErrorDialogTitle"), localizedText("OpenBackupNoPlace"));
    return false;
}

bool FileDialogProcessor::isBackupTarget(const juce::File& target) const
{
    // The application's backups live beside the settings, as the presets do.
    const auto presetFolder = access.getPresetFolder();
    // The settings folder is taken as the preset folder's parent. Without a preset folder, only
    // BackupFolder's own recognition applies.
    const auto settingsFolder =
        presetFolder != juce::File() ? presetFolder.getParentDirectory() : juce::File();
    return BackupFolder::isInsideABackupFolder(target) ||
           (settingsFolder != juce::File() &&
            target.isAChildOf(settingsFolder.getChildFile(BackupFolder::folderName)));
}

bool FileDialogProcessor::save()
{
    // A document without a file, or one whose file lies in the backups, goes through saveAs and
    // its chooser, which in turn refuses backup targets.
    const auto& document = *application::LastSavedFileStatus::getInstance();
    // A document opened from the backups is saved elsewhere, under a name the user gives.
    if (!document.hasFile() || isBackupTarget(document.getFile()))
        return saveAs();
    return reportWrite(access.writeLibrary(document.getFile()), "StatusSaved", document.getFile());
}

bool FileDialogProcessor::saveAs()
{
    const auto chosen = chooseToSave("FileSaveLibraryTitle", extension::library);
    return chosen != juce::File() && reportWrite(access.writeLibrary(chosen), "StatusSaved", chosen);
}

bool FileDialogProcessor::importSyx()
{
    // The overload that takes a file repeats the modal check, because it can be called directly
    // with a dump.
    if (ui::ModalDialogState::getInstance()->isShowing())
        return false;
    const auto chosen = chooseToOpen("FileImportSyxTitle", extension::syx);
    return chosen != juce::File() && importSyx(chosen);
}

bool FileDialogProcessor::importSyx(const juce::File& dump)
{
    if (ui::ModalDialogState::getInstance()->isShowing())
        return false;
    p40716_file::SyxFileContents contents;
    // A read failure is shown and stops the import. A successful read posts no status here.
    if (!reportRead(FileAccessProcessor::readSyx(dump, contents)))
        return false;
    // A whole library needs the unsaved-edits question to answer goOn. A single program needs a
    // selection. Any other contents go ahead without a check.
    if (FileAccessProcessor::isWholeLibrary(contents))
    {
        if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
            return false;
    }
    else if (contents.isSingleProgram() && !hasSelectedProgram())
        return false;
    // The dump lands at the first selected program, or at 0 when nothing is selected. The command
    // returns true without inspecting adoptSyx.
    access.adoptSyx(contents, dump.getFileName(), hasSelectedProgram() ? firstSelectedProgram() : 0);
    return true;
}

bool FileDialogProcessor::exportSyx()
{
    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    std::vector<int> selected;
    for (int i = 0; i < selection.getSelectedCount(); ++i)
        selected.push_back(selection.getSelected(i));
    // Only two or more selected programs export a program list. One or none export everything, and
    // the chooser's title key follows the same choice.
    const bool programsOnly = selected.size() > 1;
    const auto chosen =
        chooseToSave(programsOnly ? "FileExportSyxProgramsTitle" : "FileExportSyxTitle", extension::syx);
    // The write is reported without a done key, so a successful export posts no status line.
    return chosen != juce::File() &&
           reportWrite(access.writeSyx(chosen, programsOnly
                                                   ? p40716_data::DeviceMemoryItems::programList(selected)
                                                   : p40716_data::DeviceMemoryItems::everything()));
}

bool FileDialogProcessor::loadProgram()
{
    // The selection is checked before the chooser, so nothing is shown without a target program.
    if (!hasSelectedProgram())
        return false;
    const auto chosen = chooseToOpen("FileLoadProgramTitle", extension::program);
    return chosen != juce::File() &&
           reportRead(access.readProgram(chosen, firstSelectedProgram()), "StatusLoaded", chosen);
}

bool FileDialogProcessor::saveProgram()
{
    if (!hasSelectedProgram())
        return false;
    const auto chosen = chooseToSave("FileSaveProgramTitle", extension::program);
    return chosen != juce::File() &&
           reportWrite(access.writeProgram(chosen, firstSelectedProgram()), "StatusSaved", chosen);
}

bool FileDialogProcessor::loadTuning()
{
    const auto& target = ui::tuningEditorState;
    // The tuning editor's state picks both the file kind and the index handed to the reader,
    // either the scale index or the octave index.
    if (scaleTarget())
    {
        const auto chosen = chooseToOpen("FileLoadTuneScaleTitle", extension::tuneScale);
        return chosen != juce::File() &&
               reportRead(access.readTuneScale(chosen, target.scaleIndex()), "StatusLoaded", chosen);
    }
    const auto chosen = chooseToOpen("FileLoadTuneOctTitle", extension::tuneOct);
    return chosen != juce::File() &&
           reportRead(access.readTuneOct(chosen, target.octaveIndex()), "StatusLoaded", chosen);
}

bool FileDialogProcessor::saveTuning()
{
    const auto& target = ui::tuningEditorState;
    if (scaleTarget())
    {
        const auto chosen = chooseToSave("FileSaveTuneScaleTitle", extension::tuneScale);
        return chosen != juce::File() &&
               reportWrite(access.writeTuneScale(chosen, target.scaleIndex()), "StatusSaved", chosen);
    }
    const auto chosen = chooseToSave("FileSaveTuneOctTitle", extension::tuneOct);
    return chosen != juce::File() &&
           reportWrite(access.writeTuneOct(chosen, target.octaveIndex()), "StatusSaved", chosen);
}

bool FileDialogProcessor::importScala()
{
    const auto* title = scaleTarget() ? "FileImportTuneScaleTitle" : "FileImportTuneOctTitle";
    // Passing true lets the chooser open while the Scala import dialog is modal. Errors are
    // reported above that dialog.
    const auto chosen = chooseToOpen(title, extension::scala, true);
    return chosen != juce::File() &&
           reportReadOverDialog(access.importScala(chosen), "StatusImported", chosen);
}

bool FileDialogProcessor::importMap()
{
    const auto* title = scaleTarget() ? "FileImportTuneMapScaleTitle" : "FileImportTuneMapOctTitle";
    const auto chosen = chooseToOpen(title, extension::keyboardMap, true);
    return chosen != juce::File() && reportReadOverDialog(access.importMap(chosen), "StatusImported", chosen);
}

bool FileDialogProcessor::exportScala()
{
    const auto* title = scaleTarget() ? "FileExportTuneScaleTitle" : "FileExportTuneOctTitle";
    // Passing the keyboard-map extension as the companion makes chooseToSave get consent for both
    // files before either is written.
    const auto chosen = chooseToSave(title, extension::scala, extension::keyboardMap);
    if (chosen == juce::File())
        return false;

    const auto target = ui::tuningEditorState.editTarget;
    // The scale file is reported without a done key. The map is written only after it succeeds,
    // and a single status then names the chosen file.
    if (!reportWrite(access.exportScala(chosen, target)))
        return false;
    return reportWrite(access.exportMap(chosen.withFileExtension(extension::keyboardMap), target),
                       "StatusExported", chosen);
}

bool FileDialogProcessor::importPresetFile()
{
    const auto chosen = chooseToOpen("FileImportPresetTitle", extension::preset);
    return chosen != juce::File() && reportRead(access.importPresetFile(chosen), "StatusImported", chosen);
}

bool FileDialogProcessor::importQuenorEditorFile()
{
    const auto chosen = chooseToOpen("FileImportQeTitle", extension::quenorEditor);
    return chosen != juce::File() &&
           reportRead(access.importQuenorEditorFile(chosen), "StatusImported", chosen);
}

bool FileDialogProcessor::makePresetFile()
{
    // The file is chosen first. The information dialog then takes its own scope, since the
    // chooser's scope has already ended.
    const auto chosen = chooseToSave("FileSavePresetTitle", extension::preset);
    if (chosen == juce::File())
        return false;

    std::optional<p40716_data::PresetInformation> information;
    {
        ui::ModalDialogScope scope;
        if (scope.isDialogAlreadyShowing())
            return false;
        information = dialogs.askPresetInformation();
    }
    // Cancelling the information dialog leaves an empty optional, and nothing is written.
    return information.has_value() &&
           reportWrite(access.writePresetFile(chosen, *information), "StatusSaved", chosen);
}
} // namespace p40716_application
