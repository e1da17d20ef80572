#pragma once

#include "data/ListenerHolder.h"
#include "ui/programlist/ProgramListViewListener.h"

namespace ui
{
// What the program list shows: columns, row painting and the cell components, each row being
// the program of the same index.
class ProgramListViewInterface : public ListenerHolder<ProgramListViewListener>
{
public:
    virtual int getNumRows() const = 0;
    virtual int getNumColumns() const = 0;
    virtual juce::String getColumnName(int columnId) const = 0;
    virtual int getColumnWidth(int columnId) const = 0;
    virtual int getColumnMinimumWidth(int columnId) const = 0;
    virtual int getColumnPropertyFlags(int columnId) const = 0;

    virtual void paintRowBackground(juce::Graphics& g, int programIndex, int width, int height,
                                    bool selected) = 0;
    virtual void paintCell(juce::Graphics& g, int programIndex, int columnId, int width, int height,
                           bool selected) = 0;
    virtual juce::Component* refreshComponentForCell(int programIndex, int columnId, bool selected,
                                                     juce::Component* existing) = 0;
};
} // namespace ui
