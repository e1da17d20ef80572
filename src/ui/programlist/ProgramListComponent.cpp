/*
 * Presents the program list as a multi-select table whose columns, rows and cells come from the
 * view, while edits and foreign drops go to the controller. Selection is kept in step with the
 * SelectedProgramStatus singleton: table changes are written to it, and its changes are read back
 * without notification. The parsed description's name picks the drop kind: own rows are moved to
 * the insertion point, or copied with Alt held, and preset codes are copied from the row under the
 * pointer. Each drop computes a row mapping with a helper, passes it to the controller and selects
 * the rows filled.
 */
#include "ui/programlist/ProgramListComponent.h"

#include "app/DataChangeBroadcaster.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/programlist/DragCopyPreset.h"
#include "ui/programlist/DragCopyTarget.h"
#include "ui/programlist/DragInsertOrder.h"
#include "ui/programlist/ProgramListDragItem.h"

ProgramListComponent::ProgramListComponent(ui::ProgramListViewInterface& viewToUse,
                                           ui::ProgramListControllerInterface& controllerToUse)
    : view(viewToUse), controller(controllerToUse), table("ProgramList", this, this)
{
    addAndMakeVisible(table);

    auto& header = table.getHeader();
    // Column ids run from 1, as the header takes no id 0.
    for (int columnId = 1; columnId <= view.getNumColumns(); ++columnId)
        header.addColumn(view.getColumnName(columnId), columnId, view.getColumnWidth(columnId),
                         view.getColumnMinimumWidth(columnId), -1, view.getColumnPropertyFlags(columnId));
    header.setPopupMenuActive(false);
    table.setMultipleSelectionEnabled(true);

    view.addListener(this);
    setSize(600, 400);
    // The first selection comes from the shared status, before this component listens to it.
    selectRowsFromStatus();

    data::DataChangeBroadcaster::getInstance()->addListener(this);
    ui::SelectedProgramStatus::getInstance()->addListener(this);
}

ProgramListComponent::~ProgramListComponent()
{
    ui::SelectedProgramStatus::getInstance()->removeListener(this);
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    view.removeListener(this);
    table.setLookAndFeel(nullptr);
}

void ProgramListComponent::setListBackgroundColour(juce::Colour colour)
{
    table.setColour(juce::ListBox::backgroundColourId, colour);
}

void ProgramListComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
}

void ProgramListComponent::resized()
{
    table.setBounds(getLocalBounds());
    fitFillingColumn();
}

void ProgramListComponent::setRowHeight(int height)
{
    // Rows of another height can bring or take away the vertical scroll bar, and so change
    // the room of the filling column.
    table.setRowHeight(height);
    fitFillingColumn();
}

void ProgramListComponent::setFillingColumn(int columnId)
{
    fillingColumn = columnId;
    fitFillingColumn();
}

void ProgramListComponent::fitFillingColumn()
{
    auto& header = table.getHeader();
    // 0 means no filling column; a hidden or unknown column is left alone too.
    if (fillingColumn == 0 || header.getIndexOfColumnId(fillingColumn, true) < 0)
        return;
    const int othersWidth = header.getTotalWidth() - header.getColumnWidth(fillingColumn);
    const int room = table.getVisibleContentWidth();
    // The filling column takes what the others leave. With room 580 and a total of 600, 200 of it
    // the filling column, it gets 180, never less than its minimum width.
    header.setColumnWidth(fillingColumn,
                          juce::jmax(view.getColumnMinimumWidth(fillingColumn), room - othersWidth));
}

int ProgramListComponent::getNumRows()
{
    return view.getNumRows();
}

void ProgramListComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height,
                                              bool selected)
{
    view.paintRowBackground(g, row, width, height, selected);
    if (table.isDragOver())
        paintDragFeedback(g, row, width, height);
}

void ProgramListComponent::paintDragFeedback(juce::Graphics& g, int row, int width, int height)
{
    // Alt is read at paint time, so the feedback switches between copy and insert as the key goes
    // down or up mid-drag.
    const auto copying = dragKind == presetProgramsDrag || juce::ModifierKeys::currentModifiers.isAltDown();
    if (copying)
    {
        if (row == table.getDragRowUnderPointer())
            g.fillAll(copyTargetColour);
        return;
    }

    const auto insertionIndex = table.getDragInsertionIndex();
    const auto lastRow = getNumRows() - 1;
    // An insertion point past the last row draws its line at the bottom of the last row: with 100
    // rows and index 100, the line is at height - 2 of row 99.
    const auto lineRow = insertionIndex > lastRow ? lastRow : insertionIndex;
    if (row != lineRow)
        return;
    g.setColour(insertLineColour);
    g.fillRect(0, insertionIndex > lastRow ? height - 2 : 0, width, 2);
}

void ProgramListComponent::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                     bool selected)
{
    view.paintCell(g, row, columnId, width, height, selected);
}

juce::Component* ProgramListComponent::refreshComponentForCell(int row, int columnId, bool selected,
                                                               juce::Component* existing)
{
    return view.refreshComponentForCell(row, columnId, selected, existing);
}

std::vector<int> ProgramListComponent::selectedRowList() const
{
    std::vector<int> rows;
    const auto selection = table.getSelectedRows();
    for (int i = 0; i < selection.size(); ++i)
        rows.push_back(selection[i]);
    return rows;
}

void ProgramListComponent::selectedRowsChanged(int)
{
    // The shared status is updated before the controller hears of the change.
    ui::SelectedProgramStatus::getInstance()->setSelected(selectedRowList());
    controller.selectionChanged();
}

juce::var ProgramListComponent::getDragSourceDescription(const juce::SparseSet<int>&)
{
    // Built from the current selection rather than the passed set, in the same shape that
    // rowMouseDrag uses.
    return ui::ProgramListDragItem::makeDescription(ownDragName, selectedRowList());
}

void ProgramListComponent::cellClicked(int, int, const juce::MouseEvent& event)
{
    // The table has already applied its selection rule, which keeps a selection that a right
    // click lands in.
    if (event.mods.isPopupMenu())
        showRowMenu();
}

void ProgramListComponent::showRowMenu()
{
    if (rowCommands == nullptr)
        return;
    // The deletion check dismisses the menu if this component goes while the menu is open.
    rowCommands->makeRowMenu().showMenuAsync(juce::PopupMenu::Options().withDeletionCheck(*this));
}

void ProgramListComponent::returnKeyPressed(int)
{
    if (rowCommands != nullptr)
        rowCommands->renameSelected();
}

void ProgramListComponent::deleteKeyPressed(int)
{
    if (rowCommands != nullptr)
        rowCommands->clearSelected();
}

bool ProgramListComponent::keyPressed(const juce::KeyPress& key)
{
    // Only F2 is taken, and only when row commands exist; every other key goes on unhandled.
    if (key != juce::KeyPress(juce::KeyPress::F2Key) || rowCommands == nullptr)
        return false;
    rowCommands->renameSelected();
    return true;
}

bool ProgramListComponent::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    const auto item = ui::ProgramListDragItem::parse(details.description);
    if (!item.valid)
    {
        // Dropped onto places as presets are.
        if (!controller.takesForeignDrag(details.description))
            return false;
        // A foreign description counts as a preset drag, so it paints as a copy onto the row under
        // the pointer.
        dragKind = presetProgramsDrag;
        return true;
    }
    if (item.name == ownDragName)
        dragKind = listRowsDrag;
    else if (item.name == presetDragName)
        dragKind = presetProgramsDrag;
    else
        return false;
    return true;
}

void ProgramListComponent::itemDropped(const juce::DragAndDropTarget::SourceDetails& details)
{
    const auto item = ui::ProgramListDragItem::parse(details.description);
    // Still set: the table clears its drag state only after this returns.
    const auto rowUnderPointer = table.getDragRowUnderPointer();
    if (!item.valid)
    {
        if (rowUnderPointer >= 0 && controller.takesForeignDrag(details.description))
            controller.foreignDragDropped(details.description, rowUnderPointer);
        return;
    }

    if (item.name == presetDragName)
        copyPresetPrograms(item.indices, rowUnderPointer);
    else if (item.name == ownDragName && juce::ModifierKeys::currentModifiers.isAltDown())
        copyPrograms(item.indices, rowUnderPointer);
    else if (item.name == ownDragName)
        insertPrograms(item.indices, table.getDragInsertionIndex());
}

void ProgramListComponent::insertPrograms(const std::vector<int>& dragged, int insertIndex)
{
    if (insertIndex < 0 || dragged.empty())
        return;
    ui::DragInsertOrder insertOrder(getNumRows());
    insertOrder.compute(dragged, insertIndex);
    controller.reorderPrograms(insertOrder.getOrder(), insertOrder.getInsertIndex());
    // The moved block is selected where it now starts, with as many rows as were dragged.
    selectRowsAndNotify(insertOrder.getInsertIndex(), static_cast<int>(dragged.size()));
}

void ProgramListComponent::copyPrograms(const std::vector<int>& dragged, int dropRow)
{
    if (dropRow < 0 || dragged.empty())
        return;
    ui::DragCopyTarget copyTarget(getNumRows());
    copyTarget.compute(dragged, dropRow);
    controller.copyPrograms(copyTarget.getTargetToSource());
    const auto& targets = copyTarget.getTargetToSource();
    // The selection starts at the block's first target. That target lies above the drop row when
    // the block was moved up to end on the last row.
    selectRowsAndNotify(targets.begin()->first, static_cast<int>(targets.size()));
}

void ProgramListComponent::copyPresetPrograms(const std::vector<int>& presetCodes, int dropRow)
{
    if (dropRow < 0 || presetCodes.empty())
        return;
    ui::DragCopyPreset copyPreset(getNumRows());
    copyPreset.compute(presetCodes, dropRow);
    controller.copyPresetPrograms(copyPreset.getTargetToSource());
    // Only the codes that fit are counted, so no row past the end is selected.
    selectRowsAndNotify(dropRow, static_cast<int>(copyPreset.getTargetToSource().size()));
}

void ProgramListComponent::selectRowsAndNotify(int firstRow, int count)
{
    juce::SparseSet<int> rows;
    // The range is half-open: first row 5 with count 3 selects rows 5, 6 and 7.
    rows.addRange({firstRow, firstRow + count});
    table.setSelectedRows(rows, juce::sendNotification);
}

void ProgramListComponent::selectRowsFromStatus()
{
    const auto& status = *ui::SelectedProgramStatus::getInstance();
    juce::SparseSet<int> rows;
    for (int i = 0; i < status.getSelectedCount(); ++i)
        rows.addRange({status.getSelected(i), status.getSelected(i) + 1});
    // Without notification, so selectedRowsChanged does not write the same selection back to the
    // status.
    table.setSelectedRows(rows, juce::dontSendNotification);
}

void ProgramListComponent::selectedProgramsChanged()
{
    selectRowsFromStatus();
}

void ProgramListComponent::dataChanged()
{
    table.updateContent();
    table.repaint();
    controller.refreshCurrentProgram();
}

void ProgramListComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* tabBar = dynamic_cast<juce::TabbedButtonBar*>(source);
    // Only showing the tab at index 0 resyncs; other sources and tabs are ignored.
    if (tabBar == nullptr || tabBar->getCurrentTabIndex() != 0)
        return;

    ui::programListPageShown = true;
    selectRowsFromStatus();
    // The table's selection is pushed to the status here, because the dontSendNotification above
    // skipped selectedRowsChanged.
    ui::SelectedProgramStatus::getInstance()->setSelected(selectedRowList());
    controller.refreshCurrentProgram();
}

void ProgramListComponent::rowMouseDown(int programIndex, const juce::MouseEvent& event)
{
    // A press on a selected row leaves the selection alone until release, so dragging several
    // selected rows keeps them all selected.
    mouseDownOnSelectedRow = false;
    if (event.mods.isPopupMenu())
    {
        // A right click first selects by the modifier rules, then opens the menu on that
        // selection.
        table.selectRowsBasedOnModifierKeys(programIndex, event.mods, false);
        showRowMenu();
        return;
    }
    if (table.isRowSelected(programIndex))
    {
        mouseDownOnSelectedRow = true;
        return;
    }
    table.selectRowsBasedOnModifierKeys(programIndex, event.mods, false);
}

void ProgramListComponent::rowMouseUp(int programIndex, const juce::MouseEvent& event)
{
    if (mouseDownOnSelectedRow)
        table.selectRowsBasedOnModifierKeys(programIndex, event.mods, true);
}

void ProgramListComponent::rowMouseDrag(int programIndex, const juce::MouseEvent& event)
{
    auto* rowComponent = table.getComponentForRowNumber(programIndex);
    if (isDragAndDropActive() || rowComponent == nullptr)
        return;

    const auto offset = event.getOffsetFromDragStart();
    // Below dragStartDistance, summed across both axes, the move still counts as a click.
    if (std::abs(offset.x) + std::abs(offset.y) < dragStartDistance)
        return;

    // A drag, not a click: the release must not reduce the selection.
    mouseDownOnSelectedRow = false;
    // The snapshot is drawn with its left edge at the table's left edge and its top at the
    // pointer.
    const juce::Point<int> imageOffset(-event.getEventRelativeTo(&table).x, 0);
    // Rows may leave the window: the sound collection's window takes them.
    startDragging(ui::ProgramListDragItem::makeDescription(ownDragName, selectedRowList()), this,
                  juce::ScaledImage(rowComponent->createComponentSnapshot(rowComponent->getLocalBounds())),
                  true, &imageOffset);
}
