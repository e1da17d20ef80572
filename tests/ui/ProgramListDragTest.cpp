/*
 * Checks dropping onto the program list table: moves that insert dragged rows elsewhere, copies
 * onto rows made with Alt held, and programs dropped in from the preset tree. Each drop case goes
 * through isInterestedInDragSource, itemDragEnter and itemDropped on the table. The whole library
 * is then compared row by row against a map of changed rows, and the new selection is checked in
 * both the table and the shared selection status. Finally the drop is undone and redone as one
 * named transaction. Further tests cover descriptions the table refuses, a drop outside every row,
 * and the auto-scroll step at the edges.
 */
#include "ProgramListFixture.h"

#include "app/ApplicationUndoManager.h"
#include "data/p40716/DataCenter.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/programlist/PresetDataDragItem.h"

#include <map>

using testsupport::ProgramListFixture;

namespace
{
// insert moves rows to an insertion point, altCopy copies over rows while Alt is held, and preset
// copies programs from the preset libraries.
enum class DropKind
{
    insert,
    altCopy,
    preset
};

// Where a program in the result comes from.
struct Source
{
    int preset = -1; // -1: the library
    int program = 0;
};

struct DragCase
{
    const char* name;
    DropKind kind;
    std::vector<int> dragged; // rows, or preset codes
    int target;               // insertion index for an insert, else the row dropped on
    // Only rows whose content changes are listed; every other row must keep its original program.
    std::map<int, Source> changedRows;
    std::vector<int> newSelection;
    // The expected undo description of the drop's transaction.
    const char* transaction;
};

std::ostream& operator<<(std::ostream& stream, const DragCase& c)
{
    return stream << c.name;
}

Source preset(int presetIndex, int program)
{
    return {presetIndex, program};
}

Source row(int program)
{
    return {-1, program};
}

// Packs a preset index and a program index as the preset tree's drag description does, so the
// preset cases build the same values.
int code(int presetIndex, int program)
{
    return ui::PresetDataDragItem::encode(presetIndex, program);
}
} // namespace

class ProgramListDrop : public ProgramListFixture, public testing::WithParamInterface<DragCase>
{
protected:
    // Rows taken from the library refer to the snapshot made before the drop, so a moved row is
    // compared with what was at its source before anything shifted.
    const p40716_data::ProgramData& expectedAt(int rowIndex) const
    {
        const auto changed = GetParam().changedRows.find(rowIndex);
        if (changed == GetParam().changedRows.end())
            return original.program(rowIndex);
        const auto source = changed->second;
        if (source.preset < 0)
            return original.program(source.program);
        return p40716_data::DataCenter::getInstance()
            ->presetLibrary()
            .preset(source.preset)
            .program(source.program);
    }

    void expectDropResult()
    {
        for (int r = 0; r < p40716_data::LibraryData::numPrograms; ++r)
            ASSERT_EQ(library().program(r), expectedAt(r)) << "row " << r;
    }

    juce::DragAndDropTarget::SourceDetails dropDetails()
    {
        const auto& c = GetParam();
        // For an insert, the pointer goes 2 pixels into the top of the target row so that the
        // insertion falls before that row. Target 100 has no row, so the pointer goes near the
        // bottom of row 99 instead, giving an insertion after the last row. Other drops use
        // pointInRow's default spot in the target row.
        const auto position = c.kind == DropKind::insert
                                  ? (c.target < 100 ? pointInRow(c.target, 2) : pointInRow(99, rowHeight - 2))
                                  : pointInRow(c.target);
        const auto name = c.kind == DropKind::preset ? "PresetDataDragItem" : "ProgramListDragItem";
        return {ui::ProgramListDragItem::makeDescription(name, c.dragged), &list(), position};
    }

    p40716_data::LibraryData original;
};

TEST_P(ProgramListDrop, WritesTheRowsSelectsThemAndUndoesAsOneTransaction)
{
    const auto& c = GetParam();
    // The snapshot is taken before any drop work, so expectedAt and the undo check compare with
    // the untouched library.
    original = library();
    if (c.kind == DropKind::altCopy)
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::altModifier);

    const auto details = dropDetails();
    ASSERT_TRUE(table().isInterestedInDragSource(details));
    // The list records the kind of the accepted drag: 2 for preset programs, 1 for its own rows.
    EXPECT_EQ(list().getDragKind(), c.kind == DropKind::preset ? 2 : 1);
    table().itemDragEnter(details);
    EXPECT_TRUE(table().isDragOver());
    table().itemDropped(details);
    EXPECT_FALSE(table().isDragOver());
    // The pump lets the selection status and any posted updates settle before the checks.
    testsupport::pumpMessages();

    expectDropResult();
    EXPECT_EQ(selectedInTable(), c.newSelection);
    EXPECT_EQ(selectedInStatus(), c.newSelection);

    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    if (c.changedRows.empty())
    {
        // The transaction holds no action, so there is nothing to take back.
        EXPECT_FALSE(undoManager.canUndo());
        return;
    }
    EXPECT_EQ(undoManager.getUndoDescription(), c.transaction);
    ASSERT_TRUE(undoManager.undo());
    EXPECT_EQ(library(), original);
    ASSERT_TRUE(undoManager.redo());
    expectDropResult();
}

// MoveTwoRowsDown: removing rows 2 and 3 lets rows 4 and 5 move up into them, and insertion index
// 6, counted before the removal, puts the pair at 4 and 5. MoveScatteredRowsUp gathers rows 3 and
// 7 at 1, pushing 1, 2, 4, 5 and 6 down. AltCopyOntoTheLastRowEndsThere drops three rows on 99, so
// the copy starts at 97. A preset drop on 97 keeps its start and leaves out the codes that would
// pass row 99.
INSTANTIATE_TEST_SUITE_P(
    Drops, ProgramListDrop,
    testing::Values(
        DragCase{"MoveTwoRowsDown",
                 DropKind::insert,
                 {2, 3},
                 6,
                 {{2, row(4)}, {3, row(5)}, {4, row(2)}, {5, row(3)}},
                 {4, 5},
                 "DragInsert"},
        DragCase{"MoveIntoItsOwnBlockChangesNothing", DropKind::insert, {2, 3}, 3, {}, {2, 3}, "DragInsert"},
        DragCase{"MoveScatteredRowsUp",
                 DropKind::insert,
                 {3, 7},
                 1,
                 {{1, row(3)}, {2, row(7)}, {3, row(1)}, {4, row(2)}, {5, row(4)}, {6, row(5)}, {7, row(6)}},
                 {1, 2},
                 "DragInsert"},
        DragCase{"MoveTheFirstRowBelowTheLast",
                 DropKind::insert,
                 {0},
                 100,
                 []
                 {
                     // Every row moves up by one, and the first row ends at 99.
                     std::map<int, Source> rows;
                     for (int r = 0; r < 99; ++r)
                         rows[r] = row(r + 1);
                     rows[99] = row(0);
                     return rows;
                 }(),
                 {99},
                 "DragInsert"},
        DragCase{"AltCopyOntoTheLastRowEndsThere",
                 DropKind::altCopy,
                 {0, 1, 2},
                 99,
                 {{97, row(0)}, {98, row(1)}, {99, row(2)}},
                 {97, 98, 99},
                 "DragCopy"},
        DragCase{"AltCopyOverlappingItselfCopiesTheOldContents",
                 DropKind::altCopy,
                 {5, 6},
                 6,
                 {{6, row(5)}, {7, row(6)}},
                 {6, 7},
                 "DragCopy"},
        DragCase{"PresetsBeyondTheLastRowAreLeftOut",
                 DropKind::preset,
                 {code(0, 10), code(0, 11), code(1, 12), code(1, 13), code(1, 14)},
                 97,
                 {{97, preset(0, 10)}, {98, preset(0, 11)}, {99, preset(1, 12)}},
                 {97, 98, 99},
                 "DragCopyPreset"},
        DragCase{"PresetsKeepTheirDraggedOrder",
                 DropKind::preset,
                 {code(1, 50), code(0, 3)},
                 0,
                 {{0, preset(1, 50)}, {1, preset(0, 3)}},
                 {0, 1},
                 "DragCopyPreset"}),
    [](const testing::TestParamInfo<DragCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Each parameter is a drag description the table must refuse.
class ProgramListRefusedDrag : public ProgramListFixture, public testing::WithParamInterface<juce::var>
{
};

TEST_P(ProgramListRefusedDrag, IsNotAccepted)
{
    const juce::DragAndDropTarget::SourceDetails details(GetParam(), &list(), pointInRow(3));
    EXPECT_FALSE(table().isInterestedInDragSource(details));
}

// The refused descriptions are a bare name, a void value, a valid shape under another name, an
// array with the name but no indices, an array whose first element is not a string, and one whose
// indices are a number rather than an array.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, ProgramListRefusedDrag,
    testing::Values(juce::var("ProgramListDragItem"), juce::var(),
                    ui::ProgramListDragItem::makeDescription("SomethingElse", {1}),
                    juce::var(juce::Array<juce::var>{juce::var("ProgramListDragItem")}),
                    juce::var(juce::Array<juce::var>{juce::var(5), juce::var(juce::Array<juce::var>{1})}),
                    juce::var(juce::Array<juce::var>{juce::var("ProgramListDragItem"), juce::var(3)})));

// An x of -5 lies left of every row, so no row is under the pointer; the Alt copy does nothing and
// records no undo transaction.
TEST_F(ProgramListFixture, ADropOutsideEveryRowChangesNothing)
{
    const auto before = library();
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::altModifier);
    const juce::DragAndDropTarget::SourceDetails details(
        ui::ProgramListDragItem::makeDescription("ProgramListDragItem", {1, 2}), &list(), {-5, 60});
    // The description itself is accepted; only the position makes the drop do nothing.
    ASSERT_TRUE(table().isInterestedInDragSource(details));
    table().itemDragEnter(details);
    EXPECT_EQ(table().getDragRowUnderPointer(), -1);
    table().itemDropped(details);
    testsupport::pumpMessages();

    EXPECT_EQ(library(), before);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

// At y 295 of a 300-high table, the pointer is in the bottom zone, so entering sets a positive
// step and one scrollByStep moves the view down. Leaving resets the step to 0 and the insertion
// index to -1.
TEST_F(ProgramListFixture, DragOverTheEdgesScrollsAndLeavingStopsIt)
{
    list().setSize(600, 300);
    table().setBounds(0, 0, 600, 300);
    const auto details = juce::DragAndDropTarget::SourceDetails(
        ui::ProgramListDragItem::makeDescription("ProgramListDragItem", {1}), &list(), {100, 295});
    ASSERT_TRUE(table().isInterestedInDragSource(details));
    table().itemDragEnter(details);
    EXPECT_GT(table().getScrollStep(), 0.0);

    const auto before = table().getVerticalPosition();
    table().scrollByStep();
    EXPECT_GT(table().getVerticalPosition(), before);

    table().itemDragExit(details);
    EXPECT_EQ(table().getScrollStep(), 0.0);
    EXPECT_EQ(table().getDragInsertionIndex(), -1);
}

// The pointer's y and the step that scrollStepFor is expected to return for it.
struct ScrollCase
{
    int y;
    double step;
};

void PrintTo(const ScrollCase& row, std::ostream* out)
{
    *out << "y " << row.y;
}

class AutoScrollStep : public testing::TestWithParam<ScrollCase>
{
};

TEST_P(AutoScrollStep, GrowsWithTheSquareOfTheDistanceIntoTheEdge)
{
    // Rows of 25, header of 28, table 400 high: the zones are y < 40 and y > 388.
    EXPECT_DOUBLE_EQ(ui::DraggableTableListBox::scrollStepFor(GetParam().y, 25, 28, 400), GetParam().step);
}

// In these cases the step is the squared depth into the zone over 3600, negative at the top. At y
// 30 the pointer is 10 inside the top zone, giving -100/3600, and at 28 it is 12 inside, giving
// -144/3600. A pointer over the header at 10 gets the same step as 28, and y 40 and 388 give zero.
INSTANTIATE_TEST_SUITE_P(Pointer, AutoScrollStep,
                         testing::Values(ScrollCase{10, -144.0 / 3600.0}, ScrollCase{28, -144.0 / 3600.0},
                                         ScrollCase{30, -100.0 / 3600.0}, ScrollCase{40, 0.0},
                                         ScrollCase{200, 0.0}, ScrollCase{388, 0.0},
                                         ScrollCase{389, 4.0 / 3600.0}, ScrollCase{399, 144.0 / 3600.0}));
