#pragma once

namespace p40716_menu
{
// The numbered commands of the menus, buttons and start-up sequence. The numbers are part of
// the program's behaviour (buttons and the start-up invoke them), so they never change.
enum CommandId : int
{
    fileNew = 1,
    fileOpen = 2,
    fileSave = 3,
    fileSaveAs = 4,
    fileLoadProgram = 5,
    fileSaveProgram = 6,
    fileLoadTuning = 7,
    fileSaveTuning = 8,
    fileImportTuningWindow = 9,
    fileImportTuning = 10,
    fileImportTuningMap = 11,
    fileExportTuning = 12,
    fileImportPresetFile = 13,
    fileImportQuenorEditorFile = 14,
    fileSavePreset = 15,
    fileExit = 16,
    fileTuningTemplate = 17,
    editUndo = 18,
    editRedo = 19,
    editCut = 20,
    editCopy = 21,
    editPaste = 22,
    editClear = 23,
    editProgramName = 24,
    editProgramTuning = 25,
    midiReceiveLibrary = 26,
    midiWriteLibrary = 27,
    midiReceiveProgram = 28,
    midiWriteProgram = 29,
    midiReceiveTuning = 30,
    midiWriteTuning = 31,
    midiTransCurrentTuning = 32,
    optionPreferences = 33,
    optionOpenPresetWindow = 34,
    optionAbout = 35,
    optionInit = 36,
    optionOpenDebugWindow = 37,
    fileOpenBackup = 38,
    midiCompareWithDevice = 39,
    fileImportSyx = 40,
    fileExportSyx = 41,
    editProgramHistory = 42,
    optionOpenCollection = 43,
    fileAddToCollection = 44
};

inline constexpr int firstCommandId = fileNew;
inline constexpr int lastCommandId = fileAddToCollection;
inline constexpr int numCommands = lastCommandId - firstCommandId + 1;
} // namespace p40716_menu
