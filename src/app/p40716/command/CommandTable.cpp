/*
 * Maps each command id to its fixed description through one constant table whose rows follow the
 * ids in order. Each row holds the id, a text (a Menu key everywhere except the debug row, which
 * alone has true after it), the menu, a lower-case shortcut or 0 for none, a flag that sets Save
 * As and Redo apart from Save and Undo on the same key, and the rule isCommandEnabled applies.
 */
#include "app/p40716/command/CommandTable.h"

#include <array>
#include <juce_core/juce_core.h>

namespace p40716_menu
{
namespace
{
using A = CommandAvailability;

// Shortcut keys are lower case: the framework compares key codes ignoring case, and Shift is a
// modifier of its own.
constexpr std::array<CommandDescription, numCommands> kCommands{{
    {fileNew, "MenuFileNew", false, "File", 'n', false, A::always},
    {fileOpen, "MenuFileOpen", false, "File", 'o', false, A::always},
    {fileSave, "MenuFileSave", false, "File", 's', false, A::always},
    {fileSaveAs, "MenuFileSaveAs", false, "File", 's', true, A::always},
    {fileLoadProgram, "MenuFileLoadProgram", false, "File", 0, false, A::oneProgramSelected},
    {fileSaveProgram, "MenuFileSaveProgram", false, "File", 0, false, A::oneProgramSelected},
    {fileLoadTuning, "MenuFileLoadTuning", false, "File", 0, false, A::always},
    {fileSaveTuning, "MenuFileSaveTuning", false, "File", 0, false, A::always},
    {fileImportTuningWindow, "MenuFileImportTuningWindow", false, "File", 0, false, A::always},
    {fileImportTuning, "MenuFileImportTuning", false, "File", 0, false, A::always},
    {fileImportTuningMap, "MenuFileImportTuningMap", false, "File", 0, false, A::always},
    {fileExportTuning, "MenuFileExportTuning", false, "File", 0, false, A::always},
    {fileImportPresetFile, "MenuFileImportPresetFile", false, "File", 0, false, A::always},
    {fileImportQuenorEditorFile, "MenuFileImportQuenorEditorFile", false, "File", 0, false, A::always},
    {fileSavePreset, "MenuFileSavePreset", false, "File", 0, false, A::always},
    {fileExit, "MenuFileExit", false, "File", 'q', false, A::always},
    {fileTuningTemplate, "MenuFileTuningTemplate", false, "File", 0, false, A::always},
    {editUndo, "MenuEditUndo", false, "Edit", 'z', false, A::canUndo},
    {editRedo, "MenuEditRedo", false, "Edit", 'z', true, A::canRedo},
    {editCut, "MenuEditCut", false, "Edit", 'x', false, A::oneProgramSelected},
    {editCopy, "MenuEditCopy", false, "Edit", 'c', false, A::oneProgramSelected},
    {editPaste, "MenuEditPaste", false, "Edit", 'v', false, A::oneProgramSelected},
    {editClear, "MenuEditClear", false, "Edit", 0, false, A::someProgramSelected},
    {editProgramName, "MenuEditProgramName", false, "Edit", 0, false, A::oneProgramSelected},
    {editProgramTuning, "MenuEditProgramTuning", false, "Edit", 0, false, A::oneProgramSelected},
    {midiReceiveLibrary, "MenuMidiReceiveLibrary", false, "MIDI", 'l', false, A::always},
    {midiWriteLibrary, "MenuMidiWriteLibrary", false, "MIDI", 't', false, A::always},
    {midiReceiveProgram, "MenuMidiReceiveProgram", false, "MIDI", 0, false, A::someProgramSelected},
    {midiWriteProgram, "MenuMidiWriteProgram", false, "MIDI", 0, false, A::someProgramSelected},
    {midiReceiveTuning, "MenuMidiReceiveTuning", false, "MIDI", 0, false, A::always},
    {midiWriteTuning, "MenuMidiWriteTuning", false, "MIDI", 0, false, A::always},
    {midiTransCurrentTuning, "MenuMidiTransCurrentTuning", false, "MIDI", 0, false, A::always},
    {optionPreferences, "MenuOptionPreferences", false, "Option", ',', false, A::always},
    {optionOpenPresetWindow, "MenuOptionOpenPresetWindow", false, "Option", 'p', false, A::always},
    {optionAbout, "MenuOptionAbout", false, "Option", 0, false, A::always},
    {optionInit, "MenuOptionInit", false, "Option", 0, false, A::always},
    {optionOpenDebugWindow, "Open Debug Window", true, "Option", 0, false, A::always},
    {fileOpenBackup, "MenuFileOpenBackup", false, "File", 0, false, A::always},
    {midiCompareWithDevice, "MenuMidiCompareWithDevice", false, "MIDI", 0, false, A::always},
    {fileImportSyx, "MenuFileImportSyx", false, "File", 0, false, A::always},
    {fileExportSyx, "MenuFileExportSyx", false, "File", 0, false, A::always},
    {editProgramHistory, "MenuEditProgramHistory", false, "Edit", 0, false, A::oneProgramSelected},
    {optionOpenCollection, "MenuOptionOpenCollection", false, "Option", 'k', false, A::always},
    {fileAddToCollection, "MenuFileAddToCollection", false, "File", 0, false, A::always},
}};
} // namespace

// Finds the row by arithmetic, not by search: row = id - firstCommandId, so id 43
// (optionOpenCollection) is row 42.
const CommandDescription& describeCommand(int id)
{
    // Only debug builds stop on an id outside the table.
    jassert(id >= firstCommandId && id <= lastCommandId);
    // Where the assert is compiled out, jlimit clamps instead: id 0 reads the fileNew row and id
    // 50 the fileAddToCollection row, so a bad id never reads past the array.
    const auto row = static_cast<size_t>(juce::jlimit(firstCommandId, lastCommandId, id) - firstCommandId);
    // Checks the table order. A row out of place fails here for that id, and so does a missing
    // row, which leaves the last element of the fixed-size array zero-filled.
    jassert(kCommands[row].id == id);
    return kCommands[row];
}
} // namespace p40716_menu
