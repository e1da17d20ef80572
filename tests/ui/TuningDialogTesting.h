#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
// Picks the item with the text as the user does in the list: the box changes and its
// listeners hear of it. A missing item fails the test.
void pickItem(juce::ComboBox& box, const juce::String& itemText);

// The item texts of the box in id order, each item's id checked to be its index plus one.
juce::StringArray itemTextsInIdOrder(juce::ComboBox& box);

// The tuning editor's target as its buttons choose it: 0...5 user octaves, 6...11 user scales.
void chooseTuningTarget(int editTarget);

bool isScaleTarget(int editTarget);

// The bytes of the library's user octave (target 0...5) or user scale (6...11).
juce::MemoryBlock tuningImage(int editTarget);

// A dialog of one choice: its label above the box, whole (its text fits its width), the box
// across the dialog, OK and Cancel right-aligned below, every part 16 pixels inside the dialog's
// edges and none over another.
void expectLabelledChoiceLayout(juce::Component& dialog, const juce::Label& label, juce::Component& box,
                                juce::Component& ok, juce::Component& cancel);
} // namespace testsupport
