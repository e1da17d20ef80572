#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
// The microtunings the tuning dialogs list, item id = index + 1: the 20 templates, then user
// scales 1 to 6 and user octaves 1 to 6. The names are fixed texts, not localized.
namespace tuningChoices
{
inline constexpr int numTemplates = 20;
inline constexpr int numWithUserTunings = 32;

// "Equal Temp" ... "AFX006", "UserScale1" ... "UserScale6", "UserOctave1" ... "UserOctave6";
// empty outside 0 to 31.
juce::String name(int index);

// A combo box that is not editable, justified left and vertically centred, empty while
// nothing is selected, listing the first count choices.
void setUp(juce::ComboBox& box, int count);
} // namespace tuningChoices
} // namespace p40716_ui
