#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/FileDiscardInteraction.h"
#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/command/MenuLayout.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/PresetFileManager.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/CraftedLibrary.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/clipboard/CVTRClipboard.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/ClipboardCommands.h"

#include <gtest/gtest.h>

// The 39 commands through the application's command manager and menus: enabled states with
// no, one and two selected programs and while a dialog is open, shortcuts, and the edits
// the commands make, undone and redone through the commands themselves.
namespace
{
using namespace p40716_menu;

// Replaces every dialog with a preset answer: name and tuning prompts return the optional fields,
// where an unset field acts as a cancel; confirmWrite and editPreferences refuse; the uninstall
// question is logged and answered from a flag; each shown dialog and quit request is counted.
class RecordingInteraction : public CommandInteraction
{
public:
    std::optional<juce::String> askProgramName() override
    {
        ++dialogsShown;
        return programName;
    }
    std::optional<int> askProgramTuning() override
    {
        ++dialogsShown;
        return programTuning;
    }
    bool confirmWrite() override { return false; }
    bool editPreferences() override { return false; }
    void showAbout() override { ++dialogsShown; }
    void showImportTuningWindow() override { ++dialogsShown; }
    void showTuningTemplate() override { ++dialogsShown; }
    void showPresetWindow() override { ++dialogsShown; }
    void showDebugWindow() override { ++dialogsShown; }
    bool confirmUninstallPresets(const juce::File& presetFolder, int numPresetFiles) override
    {
        // Logged as the folder path, a space and the count, so a test compares the whole question
        // as one string.
        uninstallQuestions.add(presetFolder.getFullPathName() + " " + juce::String(numPresetFiles));
        return uninstallConfirmed;
    }
    void showComparison(const p40716_data::LibraryComparison&, const p40716_data::LibraryData&,
                        const p40716_data::LibraryData&) override
    {
        ++dialogsShown;
    }
    std::optional<juce::File> chooseBackup(const juce::File&) override
    {
        ++dialogsShown;
        return std::nullopt;
    }
    void quit() override { ++quitRequests; }

    std::optional<juce::String> programName;
    juce::StringArray uninstallQuestions;
    bool uninstallConfirmed = true;
    std::optional<int> programTuning;
    int dialogsShown = 0;
    int quitRequests = 0;
};

// Answers the unsaved-changes question with a preset value, cancel unless a test sets it, counts
// how often it is asked and never saves.
class ScriptedDiscardQuestion : public application::FileDiscardInteraction
{
public:
    int askYesNoCancel(const juce::String&, const juce::String&) override
    {
        ++questions;
        return answer;
    }
    bool save() override { return false; }

    int answer = cancel;
    int questions = 0;
};

// Names are compared trimmed at the end, so trailing padding in the stored name does not matter.
juce::String nameOf(int program)
{
    return testsupport::centerLibrary().program(program).getName().trimEnd();
}

class ApplicationMenuCommandsTest : public testing::Test
{
protected:
    ApplicationMenuCommandsTest()
    {
        testsupport::resetApplicationState();
        CommandInteraction::install(&interaction);
        application::FileDiscardInteraction::install(&discardQuestion);
    }

    ~ApplicationMenuCommandsTest() override
    {
        CommandInteraction::install(nullptr);
        application::FileDiscardInteraction::install(nullptr);
        testsupport::resetApplicationState();
    }

    // Pending messages are pumped after the change, so anything updated through the message loop
    // is current before a check.
    void select(std::vector<int> programs)
    {
        ui::SelectedProgramStatus::getInstance()->setSelected(std::move(programs));
        testsupport::pumpMessages();
    }

    // False asks for a synchronous call, so the command's edits are done when this returns.
    bool invoke(int command) { return manager.getCommandManager().invokeDirectly(command, false); }

    bool isEnabled(int command)
    {
        juce::ApplicationCommandInfo info(command);
        manager.getCommands().getCommandInfo(command, info);
        // A command counts as enabled when its info lacks the isDisabled flag.
        return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }

    // The enabled state of every command item of one menu, by command id.
    std::map<int, bool> menuItemStates(int menuIndex)
    {
        // Separators carry no command and are skipped; a command listed twice keeps the state of
        // its last item.
        std::map<int, bool> states;
        const auto menu = manager.getMenuForIndex(menuIndex, {});
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
            if (!item.getItem().isSeparator)
                states[item.getItem().itemID] = item.getItem().isEnabled;
        return states;
    }

    ApplicationMenuManager& manager = *ApplicationMenuManager::getInstance();
    RecordingInteraction interaction;
    ScriptedDiscardQuestion discardQuestion;
};

// A selection and the expected enabled state of some commands for it; commands left out of the map
// are not checked.
struct SelectionCase
{
    std::vector<int> selection;
    std::map<int, bool> enabled;
};

// Prints the selected program numbers so a failing row can be told apart in gtest's output.
void PrintTo(const SelectionCase& row, std::ostream* out)
{
    *out << "selected:";
    for (const auto number : row.selection)
        *out << " " << number;
}

class EnablingBySelection : public ApplicationMenuCommandsTest,
                            public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(EnablingBySelection, FollowsTheNumberOfSelectedPrograms)
{
    select(GetParam().selection);
    for (const auto& [command, enabled] : GetParam().enabled)
        EXPECT_EQ(isEnabled(command), enabled) << "command " << command;
}

TEST_P(EnablingBySelection, TheMenuItemsShowTheSameStates)
{
    select(GetParam().selection);
    // Menus 1 and 2 hold the edit and MIDI items; their states are merged into one map by command
    // id.
    auto states = menuItemStates(1);
    const auto midiStates = menuItemStates(2);
    states.insert(midiStates.begin(), midiStates.end());
    for (const auto& [command, enabled] : GetParam().enabled)
    {
        // Commands with no item in these two menus, such as the file commands in the table, are
        // checked only through command info.
        if (states.count(command) != 0)
        {
            EXPECT_EQ(states[command], enabled) << "menu item " << command;
        }
    }
}

// With nothing selected only library-wide commands are enabled; one program enables every
// per-program edit; two enable Clear and the MIDI transfers but not the clipboard or
// single-program edits.
INSTANTIATE_TEST_SUITE_P(Selections, EnablingBySelection,
                         testing::Values(SelectionCase{{},
                                                       {{editCut, false},
                                                        {editCopy, false},
                                                        {editPaste, false},
                                                        {editClear, false},
                                                        {editProgramName, false},
                                                        {editProgramTuning, false},
                                                        {midiReceiveProgram, false},
                                                        {midiWriteProgram, false},
                                                        {fileLoadProgram, false},
                                                        {midiReceiveLibrary, true}}},
                                         SelectionCase{{4},
                                                       {{editCut, true},
                                                        {editCopy, true},
                                                        {editPaste, true},
                                                        {editClear, true},
                                                        {editProgramName, true},
                                                        {editProgramTuning, true},
                                                        {midiReceiveProgram, true},
                                                        {midiWriteProgram, true},
                                                        {fileSaveProgram, true},
                                                        {midiReceiveLibrary, true}}},
                                         SelectionCase{{4, 9},
                                                       {{editCut, false},
                                                        {editCopy, false},
                                                        {editPaste, false},
                                                        {editClear, true},
                                                        {editProgramName, false},
                                                        {editProgramTuning, false},
                                                        {midiReceiveProgram, true},
                                                        {midiWriteProgram, true},
                                                        {fileLoadProgram, false},
                                                        {midiWriteLibrary, true}}}));

TEST_F(ApplicationMenuCommandsTest, WhileADialogIsOpenEveryItemIsDisabledAndCommandsDoNothing)
{
    select({4});
    // A name is preset, so a rename that did run would both count a dialog and change the program.
    interaction.programName = juce::String("Blocked");
    {
        ui::ModalDialogScope dialog;
        testsupport::pumpMessages();
        // Four menus, indices 0 to 3, as the menu bar test expects.
        for (int menu = 0; menu < 4; ++menu)
            for (const auto& [command, enabled] : menuItemStates(menu))
                EXPECT_FALSE(enabled) << "menu item " << command;
        // Every id from the first to the last command is checked, not only those that have menu
        // items.
        for (int command = firstCommandId; command <= lastCommandId; ++command)
            EXPECT_FALSE(isEnabled(command)) << "command " << command;

        // perform still reports the command as handled, but it must show no dialog while the scope
        // is open.
        EXPECT_TRUE(
            manager.getCommands().perform(juce::ApplicationCommandTarget::InvocationInfo(editProgramName)));
        EXPECT_EQ(interaction.dialogsShown, 0);
    }
    // After the scope ends and messages are pumped, the commands are enabled again.
    testsupport::pumpMessages();
    EXPECT_TRUE(isEnabled(editProgramName));
}

TEST_F(ApplicationMenuCommandsTest, RenameIsOneUndoableStepThroughTheCommands)
{
    select({6});
    const auto oldName = nameOf(6);
    interaction.programName = juce::String("Bright Lead");

    ASSERT_TRUE(invoke(editProgramName));
    EXPECT_EQ(nameOf(6), juce::String("Bright Lead"));
    testsupport::pumpMessages();
    ASSERT_TRUE(isEnabled(editUndo));
    EXPECT_FALSE(isEnabled(editRedo));

    ASSERT_TRUE(invoke(editUndo));
    EXPECT_EQ(nameOf(6), oldName);
    testsupport::pumpMessages();
    ASSERT_TRUE(isEnabled(editRedo));

    ASSERT_TRUE(invoke(editRedo));
    EXPECT_EQ(nameOf(6), juce::String("Bright Lead"));
    // The rename is recorded under the undo description PasteProgramData, the same one a paste
    // uses.
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->getUndoDescription(),
              juce::String("PasteProgramData"));
}

TEST_F(ApplicationMenuCommandsTest, ACancelledRenameChangesNothing)
{
    select({6});
    // No name is preset, so the prompt returns nullopt: the dialog is counted, but nothing changes
    // and the undo stack stays empty.
    ASSERT_TRUE(invoke(editProgramName));
    EXPECT_EQ(interaction.dialogsShown, 1);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(ApplicationMenuCommandsTest, ProgramTuningSetsTheScaleSetAndUndoRestoresIt)
{
    select({2});
    const auto before = testsupport::centerLibrary().program(2).getScaleSet();
    interaction.programTuning = 23;

    ASSERT_TRUE(invoke(editProgramTuning));
    EXPECT_EQ(testsupport::centerLibrary().program(2).getProgramTuningIndex(), 23);
    // The scale set is the tuning index plus 108, here 23 + 108 = 131.
    EXPECT_EQ(testsupport::centerLibrary().program(2).getScaleSet(), 23 + 108);

    ASSERT_TRUE(invoke(editUndo));
    EXPECT_EQ(testsupport::centerLibrary().program(2).getScaleSet(), before);
}

TEST_F(ApplicationMenuCommandsTest, ClearWithTwoSelectedInitialisesBothAndOneUndoRestoresBoth)
{
    // Distinct programs make the clear and its undo visible, since an initial image would compare
    // equal to itself.
    testsupport::centerLibrary().program(3) = testsupport::distinctProgram(3);
    testsupport::centerLibrary().program(8) = testsupport::distinctProgram(8);
    const auto nameOf3 = nameOf(3);
    select({3, 8});

    ASSERT_TRUE(invoke(editClear));
    EXPECT_EQ(testsupport::centerLibrary().program(3).getImage(),
              p40716_data::ProgramData::getInitialImage());
    EXPECT_EQ(testsupport::centerLibrary().program(8).getImage(),
              p40716_data::ProgramData::getInitialImage());

    // A single undo restores both programs, so clearing two is one undo step.
    ASSERT_TRUE(invoke(editUndo));
    EXPECT_EQ(nameOf(3), nameOf3);
    EXPECT_EQ(testsupport::centerLibrary().program(8).getImage(), testsupport::distinctProgram(8).getImage());
}

TEST_F(ApplicationMenuCommandsTest, CopyThenPasteMakesAnExactCopyOfTheImage)
{
    testsupport::centerLibrary().program(10) = testsupport::distinctProgram(10);
    select({10});
    ASSERT_TRUE(invoke(editCopy));
    select({20});

    // The paste goes to program 20 after the selection change and takes the image copied from 10.
    ASSERT_TRUE(invoke(editPaste));

    EXPECT_EQ(testsupport::centerLibrary().program(20).getImage(),
              testsupport::centerLibrary().program(10).getImage());
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->getUndoDescription(),
              juce::String("PasteProgramData"));
}

TEST_F(ApplicationMenuCommandsTest, CutClearsTheProgramAndUndoBringsItBack)
{
    testsupport::centerLibrary().program(11) = testsupport::distinctProgram(11);
    select({11});

    // Cut clears the program and puts its data on the clipboard, as the paste into 12 then shows.
    ASSERT_TRUE(invoke(editCut));
    EXPECT_EQ(testsupport::centerLibrary().program(11).getImage(),
              p40716_data::ProgramData::getInitialImage());
    select({12});
    ASSERT_TRUE(invoke(editPaste));
    EXPECT_EQ(testsupport::centerLibrary().program(12).getImage(),
              testsupport::distinctProgram(11).getImage());

    // The first undo reverts the paste into 12, the second the cut of 11.
    ASSERT_TRUE(invoke(editUndo));
    ASSERT_TRUE(invoke(editUndo));
    EXPECT_EQ(testsupport::centerLibrary().program(11).getImage(),
              testsupport::distinctProgram(11).getImage());
}

TEST_F(ApplicationMenuCommandsTest, PasteWithTextOnTheClipboardDoesNothing)
{
    // Plain text on the system clipboard is no program, so Paste is handled but leaves the image
    // and the undo stack alone.
    juce::SystemClipboard::copyTextToClipboard("just some text");
    select({5});
    const auto before = testsupport::centerLibrary().program(5).getImage();

    ASSERT_TRUE(invoke(editPaste));

    EXPECT_EQ(testsupport::centerLibrary().program(5).getImage(), before);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

// A program on the clipboard whose information nests 7,000 elements deep behind as many "/>" in
// its comment and is well formed, as deep as the clipboard's largest item holds: Paste refuses it
// and changes nothing, as reading the same nesting from a file does.
TEST_F(ApplicationMenuCommandsTest, PasteOfAProgramWhoseInformationNestsTooDeepDoesNothing)
{
    const auto crafted = testsupport::programContainerWithInformation(
        testsupport::distinctProgram(3), testsupport::nestingHiddenBehindSlashes(7000, true));
    // Makes sure the crafted container really reaches the size the case is about before it goes on
    // the clipboard.
    ASSERT_GT(crafted.getBlock().getSize(), 63000u);
    ASSERT_TRUE(CVTRClipboard::getInstance()->write(ClipboardCommands::programType, crafted.getBlock()));
    select({5});
    const auto before = testsupport::centerLibrary().program(5);

    ASSERT_TRUE(invoke(editPaste));

    // The whole program must compare equal, not only its image, so its name and information are
    // unchanged too.
    EXPECT_EQ(testsupport::centerLibrary().program(5), before);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(ApplicationMenuCommandsTest, UndoIsDisabledAfterNew)
{
    select({1});
    ASSERT_TRUE(invoke(editClear));
    // Marking the library unedited lets New go ahead without the discard question, as the zero
    // count of questions confirms.
    application::DataEditStatus::getInstance()->clearEdited();
    testsupport::pumpMessages();
    ASSERT_TRUE(isEnabled(editUndo));

    ASSERT_TRUE(invoke(fileNew));
    testsupport::pumpMessages();

    EXPECT_FALSE(isEnabled(editUndo));
    EXPECT_FALSE(menuItemStates(1)[editUndo]);
    EXPECT_EQ(discardQuestion.questions, 0);
}

TEST_F(ApplicationMenuCommandsTest, NewWithUnsavedChangesAndCancelKeepsTheLibrary)
{
    // The edited flag makes New ask first; the default cancel answer must leave program 0 as it
    // was.
    testsupport::centerLibrary().program(0) = testsupport::distinctProgram(1);
    application::DataEditStatus::getInstance()->setEdited();

    ASSERT_TRUE(invoke(fileNew));

    EXPECT_EQ(discardQuestion.questions, 1);
    EXPECT_EQ(testsupport::centerLibrary().program(0).getImage(), testsupport::distinctProgram(1).getImage());
}

// One quit scenario: the command, whether the library is edited, the discard answer, whether the
// program should quit, and the answer to the uninstall question, yes unless set.
struct QuitCase
{
    int command;
    bool edited;
    int answer;
    bool quits;
    bool uninstallConfirmed = true;
};

void PrintTo(const QuitCase& row, std::ostream* out)
{
    *out << "command " << row.command << (row.edited ? ", edited" : ", unedited") << ", answer "
         << row.answer;
}

class QuitCommands : public ApplicationMenuCommandsTest, public testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitCommands, QuitOnlyWhenTheDiscardCheckAllows)
{
    const auto& c = GetParam();
    const auto presetFolder =
        p40716_preferences::PreferencesData::getInstance()->getPreferencesFolder().getChildFile(
            p40716_file::PresetFileManager::folderName);
    // A marker file makes the preset folder exist, so its removal by the uninstall can be seen.
    presetFolder.getChildFile("marker.iqrvlpreset").create();
    if (c.edited)
        application::DataEditStatus::getInstance()->setEdited();
    discardQuestion.answer = c.answer;
    interaction.uninstallConfirmed = c.uninstallConfirmed;

    ASSERT_TRUE(invoke(c.command));

    EXPECT_EQ(interaction.quitRequests, c.quits ? 1 : 0);
    // The discard question comes only for an edited library, and for the uninstall only after its
    // own question is confirmed.
    EXPECT_EQ(discardQuestion.questions, c.edited && c.uninstallConfirmed ? 1 : 0);
    // The uninstall asks first, naming the folder it deletes and the preset files in it.
    const auto expectedUninstallQuestions = c.command == optionInit
                                                ? juce::StringArray(presetFolder.getFullPathName() + " 0")
                                                : juce::StringArray();
    EXPECT_EQ(interaction.uninstallQuestions, expectedUninstallQuestions);
    // Only the uninstall command removes the presets, and only when it goes on.
    EXPECT_EQ(presetFolder.exists(), !(c.quits && c.command == optionInit));
    // Removed here so the next row starts without the folder.
    presetFolder.deleteRecursively();
}

// Exit quits when unedited or on No, and Cancel keeps it running; the uninstall (optionInit) also
// needs its own confirmation, and refused, it neither asks about changes nor quits.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuitCommands,
    testing::Values(QuitCase{fileExit, false, ScriptedDiscardQuestion::cancel, true},
                    QuitCase{fileExit, true, ScriptedDiscardQuestion::cancel, false},
                    QuitCase{fileExit, true, ScriptedDiscardQuestion::no, true},
                    QuitCase{optionInit, true, ScriptedDiscardQuestion::cancel, false},
                    QuitCase{optionInit, true, ScriptedDiscardQuestion::no, true},
                    QuitCase{optionInit, false, ScriptedDiscardQuestion::cancel, true},
                    QuitCase{optionInit, false, ScriptedDiscardQuestion::no, false, false},
                    QuitCase{optionInit, true, ScriptedDiscardQuestion::no, false, false}));

TEST_F(ApplicationMenuCommandsTest, TheFileMenuEndsWithQuitAndItsShortcutWhereThereIsNoApplicationMenu)
{
    const auto menu = manager.getMenuForIndex(0, {});
    int lastItem = 0;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        lastItem = item.getItem().itemID;
    // quitItemInFileMenu tells whether Quit belongs in the file menu; the last item is Exit
    // exactly then.
    EXPECT_EQ(lastItem == fileExit, quitItemInFileMenu);

    const auto keys = manager.getCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand(fileExit);
    // Command+Q is assigned to Exit in either case.
    EXPECT_TRUE(keys.contains(juce::KeyPress('q', juce::ModifierKeys::commandModifier, 0)));
    juce::ApplicationCommandInfo info(fileExit);
    manager.getCommands().getCommandInfo(fileExit, info);
    EXPECT_EQ(info.shortName, localizedText("MenuFileExit"));
}

TEST_F(ApplicationMenuCommandsTest, TheMenuBarHasTheFourLocalizedMenus)
{
    const auto names = manager.getMenuBarNames();
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], localizedText("MenuCategoryFile"));
    EXPECT_EQ(names[3], localizedText("MenuCategoryOption"));
    EXPECT_FALSE(names[2].isEmpty());

    const auto editItems = menuItemStates(1);
    std::vector<int> ids;
    for (const auto& entry : editItems)
        ids.push_back(entry.first);
    // The ids come from a std::map, so they are compared in ascending id order, not in menu order.
    EXPECT_EQ(ids, (std::vector<int>{editUndo, editRedo, editCut, editCopy, editPaste, editClear}));
}

TEST_F(ApplicationMenuCommandsTest, CommandInfoCarriesTheLocalizedTextCategoryAndShortcut)
{
    juce::ApplicationCommandInfo info(fileSaveAs);
    manager.getCommands().getCommandInfo(fileSaveAs, info);

    EXPECT_EQ(info.shortName, localizedText("MenuFileSaveAs"));
    EXPECT_EQ(info.categoryName, juce::String("File"));
    ASSERT_EQ(info.defaultKeypresses.size(), 1);
    EXPECT_EQ(
        info.defaultKeypresses[0],
        juce::KeyPress('s', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0));

    const auto assigned =
        manager.getCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand(midiReceiveLibrary);
    ASSERT_EQ(assigned.size(), 1);
    // The receive-library command has exactly one key, Command+L.
    EXPECT_EQ(assigned[0], juce::KeyPress('l', juce::ModifierKeys::commandModifier, 0));
}

TEST_F(ApplicationMenuCommandsTest, TheDialogCommandsOpenTheirDialog)
{
    for (const int command : {fileImportTuningWindow, fileTuningTemplate, optionAbout, optionOpenPresetWindow,
                              optionOpenDebugWindow})
        ASSERT_TRUE(invoke(command));
    EXPECT_EQ(interaction.dialogsShown, 5);
}
} // namespace
