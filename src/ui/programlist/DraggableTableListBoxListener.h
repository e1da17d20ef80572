#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// Decides what a DraggableTableListBox accepts and what a drop does.
class DraggableTableListBoxListener
{
public:
    virtual ~DraggableTableListBoxListener() = default;
    virtual bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details) = 0;
    virtual void itemDropped(const juce::DragAndDropTarget::SourceDetails& details) = 0;
};
} // namespace ui
