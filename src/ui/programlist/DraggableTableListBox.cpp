/*
 * Keeps the drag state that the hovering pointer updates through followPointer and that a drop or
 * an exit clears. A repeating timer adds scrollStep to the vertical position while a drag is over
 * the table. The step is recomputed from the pointer's height on each move. The listener decides
 * what is accepted and what a drop does.
 */
#include "ui/programlist/DraggableTableListBox.h"

namespace ui
{
DraggableTableListBox::DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* tableModel,
                                             DraggableTableListBoxListener* listenerToUse)
    : juce::TableListBox(name, tableModel), listener(listenerToUse)
{
    // Auto-scroll starts on, so the timer runs from construction.
    startTimer(autoScrollPeriodMs);
}

DraggableTableListBox::~DraggableTableListBox()
{
    stopTimer();
    // The rows go after the table's own model part; a cell that still has the keyboard focus
    // would ask that model about its row while they go.
    juce::ListBox::setModel(nullptr);
}

double DraggableTableListBox::scrollStepFor(int y, int rowHeight, int headerHeight, int tableHeight)
{
    const auto halfRow = rowHeight / 2;
    if (y < headerHeight + halfRow)
    {
        const auto d = y < headerHeight ? halfRow : headerHeight + halfRow - y;
        // Row height 20, header 25: y 30 lies 5 above the zone's edge at 35, giving a step of
        // -25/3600. Any y on the header uses half a row, -100/3600.
        return -(d * d) / 3600.0;
    }
    if (y > tableHeight - halfRow)
    {
        // The +1 makes the zone's first pixel scroll too: with height 400, y 391 gives d 2 and a
        // step of 4/3600.
        const auto d = y - (tableHeight - halfRow) + 1;
        return (d * d) / 3600.0;
    }
    return 0.0;
}

void DraggableTableListBox::setAutoScroll(bool enabled)
{
    autoScroll = enabled;
    if (enabled)
    {
        startTimer(autoScrollPeriodMs);
        return;
    }
    stopTimer();
    scrollStep = 0.0;
}

void DraggableTableListBox::scrollByStep()
{
    // The timer keeps running between drags, so nothing moves unless a drag hovers with a nonzero
    // step.
    if (!dragOver || scrollStep == 0.0)
        return;
    setVerticalPosition(juce::jlimit(0.0, 1.0, getVerticalPosition() + scrollStep));
}

bool DraggableTableListBox::isInterestedInDragSource(const SourceDetails& details)
{
    return listener != nullptr && listener->isInterestedInDragSource(details);
}

void DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragOver = true;
    followPointer(details.localPosition);
}

void DraggableTableListBox::itemDragMove(const SourceDetails& details)
{
    followPointer(details.localPosition);
}

void DraggableTableListBox::itemDragExit(const SourceDetails&)
{
    clearDragState();
}

void DraggableTableListBox::itemDropped(const SourceDetails& details)
{
    if (listener != nullptr)
        listener->itemDropped(details);
    // Cleared only after the listener runs, so the listener can still read the insertion index and
    // the row under the pointer.
    clearDragState();
}

void DraggableTableListBox::followPointer(juce::Point<int> position)
{
    if (autoScroll)
        scrollStep = scrollStepFor(position.y, getRowHeight(), getHeaderHeight(), getHeight());
    insertionIndex = getInsertionIndexForPosition(position.x, position.y);
    rowUnderPointer = getRowContainingPosition(position.x, position.y);
    repaint();
}

void DraggableTableListBox::clearDragState()
{
    dragOver = false;
    insertionIndex = -1;
    rowUnderPointer = -1;
    scrollStep = 0.0;
    repaint();
}
} // namespace ui
