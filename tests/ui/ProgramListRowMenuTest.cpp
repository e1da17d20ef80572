/*
 * Drives the program list's row menu and key shortcuts through real input on the pane's window and
 * checks the library and the undo history afterwards. The fixture subclass installs the dialog
 * command interaction and the window commands, shows the pane and attaches the command manager's
 * key mappings. It removes them in reverse order once any open menu is dismissed. Clicks are a
 * press followed by a release through the peer, and keys are followed by two message pumps. The
 * parameterised cases pair an input sequence with an Expectation closure and the undo description
 * the command must leave.
 */
#include "ui/p40716/programlist/ProgramListRowMenu.h"
#include "ProgramListFixture.h"
#include "ScriptedDialogPresenter.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/command/CommandEnabling.h"
#include "app/p40716/command/CommandIds.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/command/MenuWindowCommands.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"

#include <functional>

// The program list's context menu and keys, driven through the list's window the way the user
// drives them: a right click on a row opens the menu, the menu is worked with the arrow keys
// and Return, and the list's keys rename, clear and redo. The commands' dialogs are answered
// by a scripted presenter.
namespace
{
using namespace p40716_menu;
using testsupport::ScriptedDialogPresenter;

// The presenter types this into the rename dialog. renamed() compares the program's trimmed name
// against it.
constexpr const char* typedName = "Menu Name";
// A combo box item id. tuned() expects tuning index 23, one less than the id.
constexpr int chosenTuningItemId = 24;

// Column centres of the list: the number (a painted cell), the name label and the microtuning
// box (cell components).
constexpr int numberColumnX = 24;
// These x values are in the table's coordinates; click substitutes one into pointInRow with withX.
constexpr int nameColumnX = 100;
constexpr int microtuningColumnX = 700;

class ProgramListRowMenuTest : public testsupport::ProgramListFixture
{
protected:
    void SetUp() override
    {
        ProgramListFixture::SetUp();
        // Both are installed before the window shows, so the commands and their dialogs exist when
        // the first input arrives.
        CommandInteraction::install(&interaction);
        p40716_ui::MainWindowCommands::install(&windowCommands);
        showInWindow();
        // As the main window does: the command manager's shortcuts listen to the window.
        pane->addKeyListener(windowCommands.getCommandManager().getKeyMappings());
    }

    void TearDown() override
    {
        // Any menu left open is dismissed, and the pump lets the dismissal finish before the key
        // listener, the commands and the pane go away.
        juce::PopupMenu::dismissAllActiveMenus();
        testsupport::pumpMessages();
        pane->removeKeyListener(windowCommands.getCommandManager().getKeyMappings());
        p40716_ui::MainWindowCommands::install(nullptr);
        CommandInteraction::install(nullptr);
        ProgramListFixture::TearDown();
    }

    // Sends the button-down event and then a release with no modifiers at the same position. The
    // pump afterwards lets asynchronous work, such as opening the menu, happen before the test
    // checks anything.
    void click(int row, int x, juce::ModifierKeys button)
    {
        auto* peer = pane->getPeer();
        ASSERT_NE(peer, nullptr);
        const auto position = pane->getLocalPoint(&table(), pointInRow(row).withX(x)).toFloat();
        // For rightClick the loop sends first the right-button modifiers (press) and then empty
        // modifiers (release).
        for (const auto mods : {button, juce::ModifierKeys()})
        {
            juce::ModifierKeys::currentModifiers = mods;
            peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                   juce::MouseInputSource::defaultPressure,
                                   juce::MouseInputSource::defaultOrientation,
                                   juce::Time::currentTimeMillis());
        }
        testsupport::pumpMessages();
    }

    void leftClick(int row, int x)
    {
        click(row, x, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier));
    }
    // The first row plainly, the others added with Ctrl.
    void selectByClicks(const std::vector<int>& rows, int x)
    {
        // Row 0 of the list is clicked without Ctrl, replacing the selection. Each later row
        // carries the command modifier and is added to it.
        for (size_t i = 0; i < rows.size(); ++i)
            click(rows[i], x,
                  juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier |
                                     (i == 0 ? 0 : juce::ModifierKeys::commandModifier)));
    }

    void rightClick(int row, int x)
    {
        click(row, x, juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier));
    }

    // A key pressed on the list's window; the framework gives it to the focused component or,
    // while a menu is open, to the menu.
    void press(const juce::KeyPress& key)
    {
        auto* peer = pane->getPeer();
        ASSERT_NE(peer, nullptr);
        peer->handleKeyPress(key);
        // The chosen menu item and the command it stands for are delivered asynchronously.
        testsupport::pumpMessages();
        testsupport::pumpMessages();
    }

    // An open popup menu is counted as a modal component, so any count above zero is taken as an
    // open menu.
    static bool aMenuIsOpen()
    {
        return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0;
    }

    // Answers the rename dialog with typedName and the program tuning dialog with
    // chosenTuningItemId, both confirmed.
    ScriptedDialogPresenter presenter{
        [](juce::Component& content)
        {
            // Only these two dialog contents are answered; any other content is left without a
            // click.
            if (auto* rename = dynamic_cast<ProgramNameEditComponent*>(&content))
            {
                // The false argument sets the text without sending a change message.
                rename->getEditor().setText(typedName, false);
                ScriptedDialogPresenter::click(rename->getOkButton());
            }
            else if (auto* tuning = dynamic_cast<ProgramTuningEditComponent*>(&content))
            {
                tuning->getComboBox().setSelectedId(chosenTuningItemId);
                ScriptedDialogPresenter::click(tuning->getOkButton());
            }
        }};
    DialogCommandInteraction interaction;
    MenuWindowCommands windowCommands;
};

// A program counts as cleared when its image equals the initial program image.
bool isCleared(int program)
{
    return p40716_data::DataCenter::getInstance()->library().program(program).getImage() ==
           p40716_data::ProgramData::getInitialImage();
}

// Trailing whitespace is dropped; the Expectations trim the expected names the same way.
juce::String rowProgramName(int program)
{
    return p40716_data::DataCenter::getInstance()->library().program(program).getName().trimEnd();
}

// What a case leaves behind, checked against the library as the fixture made it.
using Expectation = std::function<void()>;

Expectation renamed(int program)
{
    return [program] { EXPECT_EQ(rowProgramName(program), juce::String(typedName)); };
}

// Programs listed as untouched are checked only by name, against the name the fixture gave them.
Expectation cleared(std::vector<int> programs, std::vector<int> untouched = {})
{
    return [programs, untouched]
    {
        for (const auto program : programs)
            EXPECT_TRUE(isCleared(program)) << "program " << program;
        for (const auto program : untouched)
            EXPECT_EQ(rowProgramName(program), testsupport::distinctProgram(program).getName().trimEnd())
                << "program " << program;
    };
}

Expectation tuned(int program)
{
    return [program]
    {
        EXPECT_EQ(p40716_data::DataCenter::getInstance()->library().program(program).getProgramTuningIndex(),
                  chosenTuningItemId - 1);
    };
}

struct MenuCase
{
    const char* name;
    // Row 0 is clicked plainly and the others with Ctrl, matching selectByClicks.
    std::vector<int> selectedFirst; // rows clicked (the first plainly, the others with Ctrl)
    int clickedRow;
    int clickedX;
    int downPresses; // the arrow key moves over the enabled items only
    // The selection the status must report while the menu is open after the right click.
    std::vector<int> selectionAfter;
    Expectation expectation;
    // The undo description the chosen command must leave behind.
    const char* transaction;
};

std::ostream& operator<<(std::ostream& stream, const MenuCase& c)
{
    return stream << c.name;
}

class ProgramListContextMenu : public ProgramListRowMenuTest, public testing::WithParamInterface<MenuCase>
{
};

// Selects by clicking the number column, right-clicks the case's spot, moves down with the arrow
// key, confirms with Return, and then checks the effect and the last undo step.
TEST_P(ProgramListContextMenu, OpensOnARightClickAndRunsTheChosenCommand)
{
    const auto& c = GetParam();
    selectByClicks(c.selectedFirst, numberColumnX);
    ASSERT_EQ(selectedInStatus(), c.selectedFirst);

    rightClick(c.clickedRow, c.clickedX);
    ASSERT_TRUE(aMenuIsOpen());
    EXPECT_EQ(selectedInStatus(), c.selectionAfter);

    for (int i = 0; i < c.downPresses; ++i)
        press(juce::KeyPress(juce::KeyPress::downKey));
    press(juce::KeyPress(juce::KeyPress::returnKey));

    EXPECT_FALSE(aMenuIsOpen());
    c.expectation();
    // Comparing the description shows that the command went through the undo manager as one named
    // transaction.
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->getUndoDescription(),
              juce::String(c.transaction));
}

// The first Down press highlights the first enabled item. With one program selected, 1 press
// reaches Rename, 2 reach the tuning item and 7 reach Clear. With two selected, 1 press reaches
// Clear.
INSTANTIATE_TEST_SUITE_P(
    Choices, ProgramListContextMenu,
    testing::Values(
        MenuCase{"RenameOnTheNameLabel", {5}, 5, nameColumnX, 1, {5}, renamed(5), "PasteProgramData"},
        MenuCase{"ProgramTuningOnAPaintedCell", {5}, 5, numberColumnX, 2, {5}, tuned(5), "PasteProgramData"},
        MenuCase{"ClearIsTheSeventhItemWithOneSelected",
                 {7},
                 7,
                 microtuningColumnX,
                 7,
                 {7},
                 cleared({7}, {6, 8}),
                 "ClearProgramData"},
        // Rename, tuning, history, cut, copy and paste need one program: the first enabled
        // item is Clear, which clears both, and the right click kept the selection.
        MenuCase{"TwoSelectedKeepTheirSelectionAndClearComesFirst",
                 {3, 4},
                 4,
                 numberColumnX,
                 1,
                 {3, 4},
                 cleared({3, 4}, {2, 5}),
                 "ClearProgramData"},
        MenuCase{"ARightClickOutsideTheSelectionSelectsItsRow",
                 {3, 4},
                 9,
                 nameColumnX,
                 7,
                 {9},
                 cleared({9}, {3, 4}),
                 "ClearProgramData"}),
    [](const testing::TestParamInfo<MenuCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ProgramListRowMenuTest, EscapeClosesTheMenuAndChangesNothing)
{
    // The left click makes row 2 the selection, so the right click opens the menu over an existing
    // selection.
    leftClick(2, numberColumnX);
    rightClick(2, numberColumnX);
    ASSERT_TRUE(aMenuIsOpen());
    press(juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_FALSE(aMenuIsOpen());
    // Nothing may have been recorded in the undo history after Escape.
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

struct MenuItemsCase
{
    std::vector<int> selection;
    // When true, the menu is built while a modal dialog scope is active.
    bool dialogOpen;
};

void PrintTo(const MenuItemsCase& row, std::ostream* out)
{
    *out << "selected:";
    for (const auto number : row.selection)
        *out << " " << number;
    *out << (row.dialogOpen ? ", dialog open" : "");
}

class ProgramListContextMenuItems : public ProgramListRowMenuTest,
                                    public testing::WithParamInterface<MenuItemsCase>
{
};

TEST_P(ProgramListContextMenuItems, AreTheCommandsInOrderEnabledByTheCommandTable)
{
    // The selection is set directly in the shared status, and the pump lets listeners see it
    // before the menu is built.
    ui::SelectedProgramStatus::getInstance()->setSelected(GetParam().selection);
    testsupport::pumpMessages();
    // The scope lives until the end of the test, so the command state and the menu below are both
    // taken while it is active.
    std::optional<ui::ModalDialogScope> dialog;
    if (GetParam().dialogOpen)
        dialog.emplace();

    const auto state = CommandState::current();
    std::vector<int> ids;
    const auto menu = p40716_ui::ProgramListRowMenu().makeRowMenu();
    // The iterator also visits separators. Their ids go into the list too, so the comparison below
    // covers where the separators sit.
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
    {
        const auto& entry = item.getItem();
        ids.push_back(entry.itemID);
        if (entry.isSeparator)
            continue;
        // Each real item must be enabled exactly when the command table enables its command for
        // the same state snapshot.
        EXPECT_EQ(entry.isEnabled, isCommandEnabled(entry.itemID, state)) << "command " << entry.itemID;
        EXPECT_FALSE(entry.text.isEmpty()) << "command " << entry.itemID;
    }
    // The whole sequence of ids must match the menu's declared command list, in order.
    EXPECT_EQ(ids, p40716_ui::ProgramListRowMenu::itemCommands());
}

INSTANTIATE_TEST_SUITE_P(Selections, ProgramListContextMenuItems,
                         testing::Values(MenuItemsCase{{}, false}, MenuItemsCase{{4}, false},
                                         MenuItemsCase{{4, 9}, false}, MenuItemsCase{{4}, true}));

// The menu is built without any selection or click; only the first item's text is compared with
// the text table.
TEST_F(ProgramListRowMenuTest, TheRenameItemReadsFromTheTextTable)
{
    const auto menu = p40716_ui::ProgramListRowMenu().makeRowMenu();
    juce::PopupMenu::MenuItemIterator item(menu);
    ASSERT_TRUE(item.next());
    EXPECT_EQ(item.getItem().text, localizedText("ProgramListMenuRename"));
}

// A key as plain values: key presses kept in static test tables would outlive the framework's
// leak check at exit.
struct Key
{
    int code;
    int modifiers = 0;

    // The KeyPress is built only when needed, from the stored plain integers.
    juce::KeyPress press() const { return juce::KeyPress(code, juce::ModifierKeys(modifiers), 0); }
};

std::ostream& operator<<(std::ostream& stream, const Key& key)
{
    return stream << key.press().getTextDescription();
}

struct KeyCase
{
    const char* name;
    std::vector<int> clicked; // rows clicked before, the first plainly, the others with Ctrl
    int clickedX;
    Key key;
    Expectation expectation;
    const char* transaction;
};

std::ostream& operator<<(std::ostream& stream, const KeyCase& c)
{
    return stream << c.name;
}

class ProgramListKeys : public ProgramListRowMenuTest, public testing::WithParamInterface<KeyCase>
{
};

// Selects the rows, presses the key, checks the effect and the transaction name, then undoes once
// and expects the clicked rows' names back.
TEST_P(ProgramListKeys, ActOnTheSelectedPrograms)
{
    const auto& c = GetParam();
    selectByClicks(c.clicked, c.clickedX);
    ASSERT_EQ(selectedInStatus(), c.clicked);

    press(c.key.press());

    c.expectation();
    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undoManager.getUndoDescription(), juce::String(c.transaction));
    // One step takes the whole edit back.
    ASSERT_TRUE(undoManager.undo());
    EXPECT_FALSE(undoManager.canUndo());
    for (const auto row : c.clicked)
        EXPECT_EQ(rowProgramName(row), testsupport::distinctProgram(row).getName().trimEnd());
}

// The last three cases click a different column before the key is pressed. In
// ReturnRenamesAfterAClickOnTheMicrotuningBox, the click lands on a cell component and Return must
// still rename.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgramListKeys,
    testing::Values(
        KeyCase{
            "F2Renames", {12}, numberColumnX, Key{juce::KeyPress::F2Key}, renamed(12), "PasteProgramData"},
        KeyCase{"ReturnRenames",
                {12},
                nameColumnX,
                Key{juce::KeyPress::returnKey},
                renamed(12),
                "PasteProgramData"},
        KeyCase{"ReturnRenamesAfterAClickOnTheMicrotuningBox",
                {12},
                microtuningColumnX,
                Key{juce::KeyPress::returnKey},
                renamed(12),
                "PasteProgramData"},
        KeyCase{"DeleteClearsEverySelectedProgram",
                {3, 5},
                numberColumnX,
                Key{juce::KeyPress::deleteKey},
                cleared({3, 5}, {4}),
                "ClearProgramData"},
        KeyCase{"BackspaceClears",
                {8},
                nameColumnX,
                Key{juce::KeyPress::backspaceKey},
                cleared({8}, {7, 9}),
                "ClearProgramData"}),
    [](const testing::TestParamInfo<KeyCase>& caseInfo) { return std::string(caseInfo.param.name); });

class ProgramListRedoKeys : public ProgramListRowMenuTest, public testing::WithParamInterface<Key>
{
};

// Delete clears row 20, and Ctrl+Z restores it through the window's shortcuts. The parameter key
// must then redo the clear.
TEST_P(ProgramListRedoKeys, RedoTheLastUndoneEdit)
{
    leftClick(20, numberColumnX);
    press(juce::KeyPress(juce::KeyPress::deleteKey));
    ASSERT_TRUE(isCleared(20));
    press(juce::KeyPress('z', juce::ModifierKeys::commandModifier, 0));
    ASSERT_FALSE(isCleared(20));

    press(GetParam().press());

    EXPECT_TRUE(isCleared(20));
}

// The case name comes from the key code: 'y' gives CtrlY, and anything else gives CtrlShiftZ.
INSTANTIATE_TEST_SUITE_P(Shortcuts, ProgramListRedoKeys,
                         testing::Values(Key{'z', juce::ModifierKeys::commandModifier |
                                                      juce::ModifierKeys::shiftModifier},
                                         Key{'y', juce::ModifierKeys::commandModifier}),
                         [](const testing::TestParamInfo<Key>& keyInfo)
                         { return std::string(keyInfo.param.code == 'y' ? "CtrlY" : "CtrlShiftZ"); });

TEST_F(ProgramListRowMenuTest, KeysDoNothingWhileADialogIsOpen)
{
    leftClick(30, numberColumnX);
    // The modal dialog scope is active for the rest of the test, covering both key presses.
    ui::ModalDialogScope dialog;
    press(juce::KeyPress(juce::KeyPress::deleteKey));
    press(juce::KeyPress(juce::KeyPress::F2Key));
    EXPECT_FALSE(isCleared(30));
    // A show count of zero means F2 did not open the rename dialog either.
    EXPECT_EQ(presenter.getShowCount(), 0);
}
} // namespace
