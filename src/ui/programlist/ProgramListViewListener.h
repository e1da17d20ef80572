#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// Mouse presses, releases and drags on the cell components of a row, in program terms.
class ProgramListViewListener
{
public:
    virtual ~ProgramListViewListener() = default;
    virtual void rowMouseDown(int programIndex, const juce::MouseEvent& event) = 0;
    virtual void rowMouseUp(int programIndex, const juce::MouseEvent& event) = 0;
    virtual void rowMouseDrag(int programIndex, const juce::MouseEvent& event) = 0;
};
} // namespace ui
