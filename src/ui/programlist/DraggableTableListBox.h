#pragma once

#include "ui/programlist/DraggableTableListBoxListener.h"

namespace ui
{
// A table that takes drops: while something hovers it, it knows the insertion point and the
// row under the pointer, and scrolls when the pointer nears its top or bottom edge.
class DraggableTableListBox : public juce::TableListBox, public juce::DragAndDropTarget, private juce::Timer
{
public:
    static constexpr int autoScrollPeriodMs = 100;

    DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* tableModel,
                          DraggableTableListBoxListener* listener);
    ~DraggableTableListBox() override;

    // The scroll position change per timer tick for a pointer at y: negative near the top,
    // positive near the bottom, growing with the square of the distance.
    static double scrollStepFor(int y, int rowHeight, int headerHeight, int tableHeight);

    void setAutoScroll(bool enabled);
    // One auto-scroll tick; the timer calls it every autoScrollPeriodMs.
    void scrollByStep();

    bool isDragOver() const { return dragOver; }
    int getDragInsertionIndex() const { return insertionIndex; }
    int getDragRowUnderPointer() const { return rowUnderPointer; }
    double getScrollStep() const { return scrollStep; }

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    void timerCallback() override { scrollByStep(); }
    void followPointer(juce::Point<int> position);
    void clearDragState();

    DraggableTableListBoxListener* listener;
    bool dragOver = false;
    int insertionIndex = -1;
    int rowUnderPointer = -1;
    bool autoScroll = true;
    double scrollStep = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DraggableTableListBox)
};
} // namespace ui
