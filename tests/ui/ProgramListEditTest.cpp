/*
 * Checks editing in the program list table. A row is renamed through its name label, and a
 * microtuning is chosen in its combo box. Other tests follow how the table's selection, the shared
 * selection status and the current program track one another, including mouse presses and drags
 * delivered through the window. Edits are checked against the library and then undone and redone
 * as one named undo step. Expected names pass through the same filtering the program data applies.
 */
#include "ProgramListFixture.h"
#include "TextContrast.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/CurrentProgramData.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "support/MessagePump.h"
#include "ui/p40716/programlist/ProgramListView.h"
#include "ui/programlist/ProgramListDragItem.h"

using testsupport::ProgramListFixture;

namespace
{
// Returns the wrapper component the table places in a cell; in these tests column 2 holds the name
// label and column 6 the microtuning combo box. Throwing makes a wrong column or an unbuilt row
// fail the test instead of dereferencing null.
ProgramListItemComponentWrapper& cellOf(ui::DraggableTableListBox& table, int column, int row)
{
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(table.getCellComponent(column, row));
    if (wrapper == nullptr)
        throw std::runtime_error("no cell component");
    return *wrapper;
}

// Runs the text through ProgramData::setName and reads it back, so the expected name already
// carries whatever filtering and length rules the data applies.
juce::String storedName(const juce::String& text)
{
    p40716_data::ProgramData program;
    program.setName(text);
    return program.getName();
}

struct RenameCase
{
    const char* typed;
    const char* stored; // null: the old name stays
};

std::ostream& operator<<(std::ostream& stream, const RenameCase& c)
{
    return stream << '"' << c.typed << '"';
}
} // namespace

class ProgramListRename : public ProgramListFixture, public testing::WithParamInterface<RenameCase>
{
};

// The label's text is set with a synchronous notification, as typing would, and the pump lets any
// posted updates run.
TEST_P(ProgramListRename, StoresTheFilteredNameAsOneUndoableEdit)
{
    const auto oldName = library().program(4).getName();
    auto& label = cellOf(table(), 2, 4).getLabel();
    label.setText(juce::String::fromUTF8(GetParam().typed), juce::sendNotificationSync);
    testsupport::pumpMessages();

    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    // A name with nothing left after filtering is refused: the library, the label and the undo
    // history all stay as they were.
    if (GetParam().stored == nullptr)
    {
        EXPECT_EQ(library().program(4).getName(), oldName);
        EXPECT_EQ(label.getText(), oldName);
        EXPECT_FALSE(undoManager.canUndo());
        return;
    }

    const auto newName = storedName(GetParam().stored);
    EXPECT_EQ(library().program(4).getName(), newName);
    EXPECT_EQ(cellOf(table(), 2, 4).getLabel().getText(), newName);
    EXPECT_EQ(undoManager.getUndoDescription(), "PasteProgramName");
    ASSERT_TRUE(undoManager.undo());
    EXPECT_EQ(library().program(4).getName(), oldName);
    ASSERT_TRUE(undoManager.redo());
    EXPECT_EQ(library().program(4).getName(), newName);
}

// A tilde or a character outside the accepted set becomes a space, while punctuation passes
// through. A name made only of rejected characters, or an empty name, is refused.
INSTANTIATE_TEST_SUITE_P(Names, ProgramListRename,
                         testing::Values(RenameCase{"Bass 1", "Bass 1"}, RenameCase{"ab~c", "ab c"},
                                         RenameCase{"Lead!?#$%&'()", "Lead!?#$%&'()"},
                                         RenameCase{"B\xc3\xa4ss", "B ss"}, RenameCase{"~~~", nullptr},
                                         RenameCase{"", nullptr}, RenameCase{"\xc3\xa9\xc3\xa9", nullptr}));

// With the rename editor open, three edge pixels of the label's snapshot (left, right and top
// middle) must contrast at least 3 to 1 with black. This keeps the editor's frame visible against
// the list's black background.
TEST_F(ProgramListFixture, TheRenameEditorShowsAFrameOnTheBlackList)
{
    showInWindow();
    auto& label = cellOf(table(), 2, 4).getLabel();
    label.showEditor();
    testsupport::pumpMessages();
    ASSERT_NE(label.getCurrentTextEditor(), nullptr);

    const auto picture =
        table().createComponentSnapshot(table().getLocalArea(&label, label.getLocalBounds()));
    const int middle = picture.getHeight() / 2;
    for (const auto edge : {juce::Point<int>(0, middle), juce::Point<int>(picture.getWidth() - 1, middle),
                            juce::Point<int>(picture.getWidth() / 2, 0)})
        EXPECT_GE(testsupport::contrastRatio(picture.getPixelAt(edge.x, edge.y), juce::Colours::black), 3.0)
            << edge.toString();
    label.hideEditor(true);
}

TEST_F(ProgramListFixture, ChoosingAMicrotuningStoresItsScaleSetAsOneUndoableEdit)
{
    const auto oldScaleSet = library().program(8).getScaleSet();
    auto& box = cellOf(table(), 6, 8).getComboBox();
    // Combo item 32 maps to scale set 139, as the next test spells out.
    box.setSelectedId(32, juce::sendNotificationSync);
    testsupport::pumpMessages();

    EXPECT_EQ(library().program(8).getScaleSet(), 139);
    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undoManager.getUndoDescription(), "PasteProgramTuning");
    ASSERT_TRUE(undoManager.undo());
    EXPECT_EQ(library().program(8).getScaleSet(), oldScaleSet);
    ASSERT_TRUE(undoManager.redo());
    EXPECT_EQ(library().program(8).getScaleSet(), 139);
}

// Items 1 to 20 map to scale sets 0 to 19, and items from 21 on map to 128 upward, so item 32
// gives 128 + 11 = 139. A scale set in neither range, such as 50, maps back to item 1.
TEST_F(ProgramListFixture, MicrotuningItemsMapToScaleSetsBothWays)
{
    EXPECT_EQ(p40716_ui::ProgramListView::scaleSetForItemId(1), 0);
    EXPECT_EQ(p40716_ui::ProgramListView::scaleSetForItemId(20), 19);
    EXPECT_EQ(p40716_ui::ProgramListView::scaleSetForItemId(21), 128);
    EXPECT_EQ(p40716_ui::ProgramListView::scaleSetForItemId(32), 139);
    EXPECT_EQ(p40716_ui::ProgramListView::itemIdForScaleSet(139), 32);
    EXPECT_EQ(p40716_ui::ProgramListView::itemIdForScaleSet(50), 1);
}

// The program is changed directly, so dataChanged is called each time to refresh the cells. Scale
// set 50 is unmapped and shows item 1's text, while 129, the second of the upper range, shows that
// item's text.
TEST_F(ProgramListFixture, AnUnnamedScaleSetShowsEqualTemperament)
{
    library().program(3).setScaleSet(50);
    list().dataChanged();
    EXPECT_EQ(cellOf(table(), 6, 3).getComboBox().getText(), "Equal Temp");

    library().program(3).setScaleSet(129);
    list().dataChanged();
    EXPECT_EQ(cellOf(table(), 6, 3).getComboBox().getText(), "UserScale2");
}

// A single selected row becomes the current program; flipping a second row into the selection
// leaves no current program at all.
TEST_F(ProgramListFixture, OneSelectedProgramBecomesCurrentAndASecondClearsIt)
{
    table().selectRow(6);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInStatus(), std::vector<int>{6});
    const auto& current = *p40716_data::CurrentProgramData::getInstance();
    ASSERT_TRUE(current.hasCurrentProgram());
    EXPECT_EQ(current.getProgramIndex(), 6);

    table().flipRowSelection(9);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInStatus(), (std::vector<int>{6, 9}));
    EXPECT_FALSE(current.hasCurrentProgram());
}

// Setting the shared status from outside the table selects the same rows in the table once
// messages are pumped.
TEST_F(ProgramListFixture, FollowsASelectionMadeElsewhere)
{
    ui::SelectedProgramStatus::getInstance()->setSelected({11, 12, 40});
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInTable(), (std::vector<int>{11, 12, 40}));
}

// A press on an already selected row keeps the whole selection, so a drag can still take all of
// it; only a release without movement narrows the selection to the pressed row.
TEST_F(ProgramListFixture, PressingASelectedRowThenReleasingKeepsOnlyThatRow)
{
    showInWindow();
    ui::SelectedProgramStatus::getInstance()->setSelected({3, 4, 5});
    testsupport::pumpMessages();

    auto& label = cellOf(table(), 2, 4).getLabel();
    mouseAt(label, {20, 5}, true);
    EXPECT_EQ(selectedInTable(), (std::vector<int>{3, 4, 5}));
    mouseAt(label, {20, 5}, false);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInTable(), std::vector<int>{4});
    EXPECT_EQ(selectedInStatus(), std::vector<int>{4});
}

// The first move is too short to start a drag. The second, 4 pixels across and 4 down from the
// press, starts one whose description carries all three selected rows. Releasing after the drag
// keeps the selection.
TEST_F(ProgramListFixture, PressingASelectedRowThenDraggingDragsTheWholeSelection)
{
    showInWindow();
    ui::SelectedProgramStatus::getInstance()->setSelected({3, 4, 5});
    testsupport::pumpMessages();

    auto& label = cellOf(table(), 2, 4).getLabel();
    mouseAt(label, {20, 5}, true);
    mouseAt(label, {22, 6}, true);
    EXPECT_FALSE(list().isDragAndDropActive()) << "three pixels are not a drag yet";
    mouseAt(label, {24, 9}, true);
    ASSERT_TRUE(list().isDragAndDropActive());
    EXPECT_EQ(ui::ProgramListDragItem::parse(list().getCurrentDragDescription()).indices,
              (std::vector<int>{3, 4, 5}));

    mouseAt(label, {24, 9}, false);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInTable(), (std::vector<int>{3, 4, 5}));
}

// The presses land on the combo box, so a press on a child control still selects its row. Shift on
// the second press extends the selection from row 2 through row 5.
TEST_F(ProgramListFixture, PressingAnUnselectedRowSelectsItAndShiftExtends)
{
    showInWindow();
    auto& box = cellOf(table(), 6, 2).getComboBox();
    mouseAt(box, {10, 5}, true);
    mouseAt(box, {10, 5}, false);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInStatus(), std::vector<int>{2});

    auto& other = cellOf(table(), 6, 5).getComboBox();
    const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier);
    mouseAt(other, {10, 5}, true, shift);
    mouseAt(other, {10, 5}, false, shift);
    testsupport::pumpMessages();
    EXPECT_EQ(selectedInStatus(), (std::vector<int>{2, 3, 4, 5}));
}

// After a direct name change, dataChanged refreshes the label and announces row 1 as the current
// program again.
TEST_F(ProgramListFixture, ALibraryChangeRedrawsTheRowsAndReannouncesTheCurrentProgram)
{
    table().selectRow(1);
    testsupport::pumpMessages();
    library().program(1).setName("Changed");
    list().dataChanged();
    EXPECT_EQ(cellOf(table(), 2, 1).getLabel().getText(), storedName("Changed"));
    EXPECT_EQ(p40716_data::CurrentProgramData::getInstance()->getProgramIndex(), 1);
}
