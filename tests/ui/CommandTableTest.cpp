/*
 * Checks the command table, the enabling rules and the four menu layouts against fixed
 * expectations. isCommandEnabled is tried with a CommandState made for each case: a selected
 * program count, the undo and redo flags, and the modal-dialog flag, which outranks all the
 * others. describeCommand is checked over the whole id range, from firstCommandId to
 * lastCommandId, for a matching id, a unique text and a known category, and against a list of
 * shortcut keys. menuItems is checked for each menu under its three boolean flags, and for the
 * commands that no menu lists.
 */
#include "app/p40716/command/CommandTable.h"
#include "app/p40716/command/CommandEnabling.h"
#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/MenuLayout.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <set>

// The command table, the enabling rules as a function of the program's state, and the four
// menus built from it.
namespace
{
using namespace p40716_menu;

// One row of the selection test: a command id, the number of selected programs, and whether the
// command should then be enabled.
struct EnablingCase
{
    int command;
    int selected;
    bool expected;
};

// Lets gtest name a failing row in readable form instead of dumping its bytes.
void PrintTo(const EnablingCase& row, std::ostream* out)
{
    *out << "command " << row.command << " with " << row.selected << " selected";
}

// Builds three groups of rows. The first group is enabled only with exactly one program selected,
// so editCut gives {editCut,0,false}, {editCut,1,true} and {editCut,2,false}. The second group
// needs at least one selected program. The third group is tried only with nothing selected. That
// makes 7×3 + 3×3 + 12 = 42 rows.
std::vector<EnablingCase> selectionCases()
{
    std::vector<EnablingCase> cases;
    for (const int command :
         {fileLoadProgram, fileSaveProgram, editCut, editCopy, editPaste, editProgramName, editProgramTuning})
        for (const auto& [selected, expected] : {std::pair{0, false}, {1, true}, {2, false}})
            cases.push_back({command, selected, expected});
    for (const int command : {editClear, midiReceiveProgram, midiWriteProgram})
        for (const auto& [selected, expected] : {std::pair{0, false}, {1, true}, {2, true}})
            cases.push_back({command, selected, expected});
    for (const int command :
         {fileNew, fileOpen, fileSave, fileExit, midiReceiveLibrary, midiWriteLibrary, midiReceiveTuning,
          optionPreferences, optionInit, optionOpenDebugWindow, fileOpenBackup, midiCompareWithDevice})
        cases.push_back({command, 0, true});
    return cases;
}

class SelectionRules : public testing::TestWithParam<EnablingCase>
{
};

TEST_P(SelectionRules, EnableAsTheTableSays)
{
    // Only the selection count changes; the other fields keep their defaults, which the undo test
    // below shows leave undo and redo off.
    CommandState state;
    state.selectedProgramCount = GetParam().selected;
    EXPECT_EQ(isCommandEnabled(GetParam().command, state), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, SelectionRules, testing::ValuesIn(selectionCases()));

// Undo follows only canUndo and redo only canRedo; the middle check shows that setting canUndo
// leaves redo disabled.
TEST(CommandEnabling, UndoAndRedoFollowTheHistory)
{
    CommandState state;
    EXPECT_FALSE(isCommandEnabled(editUndo, state));
    EXPECT_FALSE(isCommandEnabled(editRedo, state));
    state.canUndo = true;
    EXPECT_TRUE(isCommandEnabled(editUndo, state));
    EXPECT_FALSE(isCommandEnabled(editRedo, state));
    state.canRedo = true;
    EXPECT_TRUE(isCommandEnabled(editRedo, state));
}

// The dialog flag beats every other rule. Selection and history are all set so that a command
// could only be off because of the dialog. Streaming the id names any command that stays enabled.
TEST(CommandEnabling, NothingIsEnabledWhileADialogIsOpen)
{
    CommandState state;
    state.selectedProgramCount = 1;
    state.canUndo = state.canRedo = true;
    state.modalDialogShowing = true;
    for (int command = firstCommandId; command <= lastCommandId; ++command)
        EXPECT_FALSE(isCommandEnabled(command, state)) << command;
}

// A key of 0 means the command has no shortcut; shift marks a shortcut that also needs Shift.
struct ShortcutCase
{
    int command;
    char key;
    bool shift;
};

void PrintTo(const ShortcutCase& row, std::ostream* out)
{
    *out << "command " << row.command;
}

class Shortcuts : public testing::TestWithParam<ShortcutCase>
{
};

// Only the key and the Shift flag are compared; the common command modifier is not stored in the
// row.
TEST_P(Shortcuts, AreTheKeyWithTheCommandModifier)
{
    const auto& row = describeCommand(GetParam().command);
    EXPECT_EQ(row.shortcutKey, GetParam().key);
    EXPECT_EQ(row.withShift, GetParam().shift);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shortcuts,
    testing::Values(ShortcutCase{fileNew, 'n', false}, ShortcutCase{fileOpen, 'o', false},
                    ShortcutCase{fileSave, 's', false}, ShortcutCase{fileSaveAs, 's', true},
                    ShortcutCase{fileExit, 'q', false}, ShortcutCase{editUndo, 'z', false},
                    ShortcutCase{editRedo, 'z', true}, ShortcutCase{editCut, 'x', false},
                    ShortcutCase{editCopy, 'c', false}, ShortcutCase{editPaste, 'v', false},
                    ShortcutCase{midiReceiveLibrary, 'l', false}, ShortcutCase{midiWriteLibrary, 't', false},
                    ShortcutCase{optionPreferences, ',', false},
                    ShortcutCase{optionOpenPresetWindow, 'p', false},
                    ShortcutCase{optionOpenCollection, 'k', false}, ShortcutCase{editClear, 0, false},
                    ShortcutCase{optionAbout, 0, false}));

// Each row's id must equal the id used to look it up. Collecting the texts in a set drops
// duplicates, so a set size of numCommands means no two rows share a text.
TEST(CommandTable, EveryRowHasItsOwnIdAKeyAndACategory)
{
    std::set<juce::String> texts;
    for (int command = firstCommandId; command <= lastCommandId; ++command)
    {
        const auto& row = describeCommand(command);
        EXPECT_EQ(row.id, command);
        texts.insert(row.text);
        EXPECT_TRUE(juce::StringArray({"File", "Edit", "MIDI", "Option"}).contains(row.category)) << command;
    }
    EXPECT_EQ(texts.size(), static_cast<size_t>(numCommands));
    // Most texts are keys of this form; the debug window row is marked textIsFixed and holds plain
    // words instead.
    EXPECT_STREQ(describeCommand(midiReceiveLibrary).text, "MenuMidiReceiveLibrary");
    EXPECT_TRUE(describeCommand(optionOpenDebugWindow).textIsFixed);
    EXPECT_STREQ(describeCommand(optionOpenDebugWindow).text, "Open Debug Window");
}

// The separator is an ordinary int inside the item lists, so it is compared like any command.
constexpr int sep = menuSeparator;

TEST(MenuLayout, TheFileMenuGrowsByTheDeveloperItemsInDeveloperMode)
{
    const std::vector<int> normal{fileNew,
                                  fileOpen,
                                  fileOpenBackup,
                                  fileSave,
                                  fileSaveAs,
                                  sep,
                                  fileLoadProgram,
                                  fileSaveProgram,
                                  sep,
                                  fileLoadTuning,
                                  fileSaveTuning,
                                  sep,
                                  fileImportTuningWindow,
                                  fileExportTuning,
                                  sep,
                                  fileImportSyx,
                                  fileExportSyx,
                                  sep,
                                  fileAddToCollection,
                                  sep,
                                  fileImportPresetFile};
    // Flags: developer mode off, the second flag on (it does not change the File menu), Quit off.
    EXPECT_EQ(menuItems(MenuIndex::file, false, true, false), normal);

    auto developer = normal;
    // Developer mode only appends a separator and two items at the end; the items before them stay
    // in place.
    developer.insert(developer.end(), {sep, fileImportQuenorEditorFile, fileSavePreset});
    EXPECT_EQ(menuItems(MenuIndex::file, true, false, false), developer);
}

TEST(MenuLayout, WithoutAnApplicationMenuQuitEndsTheFileMenu)
{
    // In both modes, turning on the third flag appends exactly a separator and Quit to whatever
    // the menu held before.
    for (const bool developerMode : {false, true})
    {
        auto withQuit = menuItems(MenuIndex::file, developerMode, false, false);
        withQuit.insert(withQuit.end(), {sep, fileExit});
        EXPECT_EQ(menuItems(MenuIndex::file, developerMode, false, true), withQuit);
    }
}

TEST(MenuLayout, TheOptionMenuOffersTheDebugWindowOnlyWhenEnabled)
{
    const std::vector<int> normal{optionOpenPresetWindow,
                                  optionOpenCollection,
                                  sep,
                                  optionPreferences,
                                  sep,
                                  optionAbout,
                                  sep,
                                  optionInit};
    // The debug window is missing here even though the first flag is on, so only the second flag
    // controls it.
    EXPECT_EQ(menuItems(MenuIndex::option, true, false, true), normal);

    auto debug = normal;
    debug.insert(debug.end(), {sep, optionOpenDebugWindow});
    EXPECT_EQ(menuItems(MenuIndex::option, false, true, true), debug);
}

TEST(MenuLayout, EditAndDeviceMenus)
{
    EXPECT_EQ(menuItems(MenuIndex::edit, false, false, true),
              (std::vector<int>{editUndo, editRedo, sep, editCut, editCopy, editPaste, editClear}));
    EXPECT_EQ(menuItems(MenuIndex::midi, false, false, true),
              (std::vector<int>{midiReceiveLibrary, midiWriteLibrary, sep, midiReceiveProgram,
                                midiWriteProgram, sep, midiCompareWithDevice}));
    EXPECT_STREQ(menuNameKey(MenuIndex::midi), "MenuCategoryMidi");
}

// Every menu is gathered with developer mode and the debug item on but Quit off, so fileExit is
// among the commands that must not appear.
TEST(MenuLayout, SomeCommandsAreReachedOnlyFromTheirPanesOrTheApplicationMenu)
{
    std::set<int> inMenus;
    for (int menu = 0; menu < numMenus; ++menu)
        for (const int item : menuItems(static_cast<MenuIndex>(menu), true, true, false))
            inMenus.insert(item);

    for (const int command :
         {fileImportTuning, fileImportTuningMap, fileExit, fileTuningTemplate, editProgramName,
          editProgramTuning, editProgramHistory, midiReceiveTuning, midiWriteTuning, midiTransCurrentTuning})
        EXPECT_EQ(inMenus.count(command), 0u) << command;
    // All commands but the ten listed above must appear somewhere. The +1 counts the separator
    // value, which the set holds once.
    EXPECT_EQ(inMenus.size(), static_cast<size_t>(numCommands - 10 + 1)); // and the separator
}
} // namespace
