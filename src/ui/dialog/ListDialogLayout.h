#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the dialogs built around a list share: a heading line at the top, the list filling the
// middle and a row of buttons at the bottom right.
namespace ui::list_dialog
{
// Rows of 20 pixels on the field colour, in a field's outline. Call it once the list is a
// child of the dialog (adding a child gives it the dialog's look).
void setUpList(juce::ListBox& list, juce::ListBoxModel& model);

// The buttons are placed from the right edge leftwards, in the order given.
void layOut(const juce::Component& dialog, juce::Label& heading, juce::ListBox& list,
            std::initializer_list<juce::Button*> buttonsFromTheRight);
} // namespace ui::list_dialog
