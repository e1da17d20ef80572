#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetInformation.h"
#include "file/p40716/SyxFileContents.h"

#include <juce_core/juce_core.h>

namespace p40716_application
{
// Performs one file operation on a given file and brings the model up to date: the library,
// the undo history, the document's file and edited mark, the preset library and the
// notifications that tell the views. It shows nothing; every operation returns the file
// family's read or write error code (file/FileErrorCodes.h), 0 on success. A failed operation
// leaves the document's file, its edited mark, the library and the undo history as they were.
// Made on the stack for one call, on the message thread.
class FileAccessProcessor
{
public:
    // Preset operations work on the folder "Preset Data" beside the preferences file.
    FileAccessProcessor();
    // Preset operations work on the given folder instead.
    explicit FileAccessProcessor(const juce::File& presetFolderToUse);

    // The library file becomes the document: the library is replaced, the undo history
    // cleared, the file remembered and the edited mark cleared.
    int readLibrary(const juce::File& file);
    // A library backup becomes the document as readLibrary does, but untitled: the title names
    // the backup, and Save asks for a name instead of writing into the backups.
    int readBackupLibrary(const juce::File& backup);
    // Saves the library; the file becomes the document's file and the edited mark is cleared.
    int writeLibrary(const juce::File& file);

    // A ".syx" dump as the device's family sends it (read only; nothing changes).
    static int readSyx(const juce::File& file, p40716_file::SyxFileContents& contents);
    // Whether the dump holds every program: then it is a library of its own.
    static bool isWholeLibrary(const p40716_file::SyxFileContents& contents);
    // A whole library becomes an untitled document named after `origin`, as Open does (the
    // history is cleared); a single current program dump goes into `selectedPlace`
    // ("LoadProgram"); the numbered dumps of some places go into those places as one undoable
    // step ("ImportSyx").
    void adoptSyx(const p40716_file::SyxFileContents& contents, const juce::String& origin,
                  int selectedPlace);
    // The places `items` names as numbered dumps (everything: what "Write all" sends).
    int writeSyx(const juce::File& file, const p40716_data::DeviceMemoryItems& items);

    // A single program file into program place 0...99, as the undoable step "LoadProgram".
    int readProgram(const juce::File& file, int programIndex);
    int writeProgram(const juce::File& file, int programIndex);

    // A single tuning file into user scale or user octave 0...5, as the undoable step
    // "LoadTuneScale" or "LoadTuneOct".
    int readTuneScale(const juce::File& file, int scaleIndex);
    int readTuneOct(const juce::File& file, int octaveIndex);
    int writeTuneScale(const juce::File& file, int scaleIndex);
    int writeTuneOct(const juce::File& file, int octaveIndex);

    // A Scala scale file into the tuning the tuning editor is editing (a user scale or a user
    // octave, as ui::tuningEditorState says), through the keyboard map in force, as the
    // undoable step "PasteTuneScale" or "PasteTuneOct".
    int importScala(const juce::File& file);
    // A keyboard mapping file becomes the map in force (ScalaMapInForce); no tuning changes.
    int importMap(const juce::File& file);
    // The tuning editor's target 0...11 (user octaves 1...6, then user scales 1...6) as a
    // Scala scale file, or as the keyboard mapping file that goes with it.
    int exportScala(const juce::File& file, int editTarget);
    int exportMap(const juce::File& file, int editTarget);

    // Installs a preset file into the preset folder and reloads every preset library;
    // 29 when the file could not be installed.
    int importPresetFile(const juce::File& file);
    // Refills the preset library from the installed preset files, in the index's order. The
    // first file that fails to read ends the refill with its code: the presets read before it
    // stay and nothing is announced.
    int loadPresetLibraries();
    // Writes the library's 100 programs, without their programmer and comment texts, as a
    // preset file with the given information.
    int writePresetFile(const juce::File& file, const p40716_data::PresetInformation& information);

    // A legacy editor all-data file becomes the document as readLibrary does, but untitled.
    int importQuenorEditorFile(const juce::File& file);

    juce::File getPresetFolder() const { return presetFolder; }

private:
    void adoptLibrary(const p40716_data::LibraryData& library, const juce::File& documentFile);

    juce::File presetFolder;
};
} // namespace p40716_application
