#pragma once

#include "app/p40716/file/FileAccessProcessor.h"
#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
// The file commands from the user's side: asks for the file, runs the file operation and
// shows a failure in the "Error" box. Each returns true when the operation was carried out;
// a cancelled chooser, a failure, or a command started while another dialog is showing
// return false. Made on the stack for one command, on the message thread.
class FileDialogProcessor
{
public:
    explicit FileDialogProcessor(FileDialogInteraction& dialogs = FileDialogInteraction::installed());
    FileDialogProcessor(FileDialogInteraction& dialogs, FileAccessProcessor access);

    // Asks about unsaved changes first.
    bool openLibrary();
    // A write's backup: a library backup becomes an untitled document that names the backup
    // (asking about unsaved changes first); a program, scale or octave backup, or the folder of
    // a several-program write, goes back to the places it was received from, as the
    // single-record loads put a file. A backup whose name gives no place of the device is
    // refused with a message.
    bool openBackup(const juce::File& backup);
    // Writes to the document's file at once; an untitled document, or one whose file lies in
    // the backups, is saved as. No save writes into a backup folder.
    bool save();
    bool saveAs();

    // Work on the first selected program; nothing happens without a selection.
    bool loadProgram();
    bool saveProgram();

    // Work on the tuning editor's target, a user scale or a user octave.
    bool loadTuning();
    bool saveTuning();
    // Shown from the Scala import dialog, which is itself modal.
    bool importScala();
    bool importMap();
    // The ".scl" file, then only if it was written the ".kbm" file of the same name.
    bool exportScala();

    // A ".syx" dump (FileAccessProcessor::adoptSyx): a whole library after the question about
    // unsaved changes, a single program into the first selected program (none selected: nothing
    // happens).
    bool importSyx();
    bool importSyx(const juce::File& dump);
    // The selected programs when more than one is selected, otherwise the whole library; the
    // chooser's title says which.
    bool exportSyx();

    bool importPresetFile();
    bool importQuenorEditorFile();
    // Asks for the file, then for the preset information.
    bool makePresetFile();

private:
    // An existing file, or File() when cancelled or when another dialog is showing (unless
    // insideModalDialog).
    juce::File chooseToOpen(const char* titleKey, const char* extension, bool insideModalDialog = false);
    // The file to write, with the extension forced, or File() when cancelled. The chooser
    // warned only about the name as typed: a different existing file that forcing the
    // extension leads to, or the companion file written beside it (companionExtension), is
    // replaced only when the user agrees.
    juce::File chooseToSave(const char* titleKey, const char* extension,
                            const char* companionExtension = nullptr);
    bool mayReplace(const juce::File& warnedAbout, const juce::File& target);
    bool openProgramsBackup(const juce::File& writeFolder);
    // True when `place` is one of `count` places; otherwise says the backup has no place.
    bool placeExists(int place, int count);
    bool isBackupTarget(const juce::File& target) const;
    // A failure goes to the "Error" box; success, when doneKey names it ("Saved %1"), to the
    // status line with the file's name, its full path as the tooltip.
    bool reportRead(int code, const char* doneKey = nullptr, const juce::File& file = {});
    // The Scala imports also run from inside the import dialog: their errors show above it.
    bool reportReadOverDialog(int code, const char* doneKey, const juce::File& file);
    bool reportWrite(int code, const char* doneKey = nullptr, const juce::File& file = {});

    FileDialogInteraction& dialogs;
    FileAccessProcessor access;
};
} // namespace p40716_application
