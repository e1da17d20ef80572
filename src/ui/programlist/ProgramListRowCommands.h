#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// What the program list's rows offer besides selection and drops: a context menu and the
// keys that rename and clear. They act on the selected programs, as the Edit menu does.
class ProgramListRowCommands
{
public:
    virtual ~ProgramListRowCommands() = default;

    // The context menu of the selected rows.
    virtual juce::PopupMenu makeRowMenu() = 0;
    virtual void renameSelected() = 0;
    virtual void clearSelected() = 0;
};
} // namespace ui
