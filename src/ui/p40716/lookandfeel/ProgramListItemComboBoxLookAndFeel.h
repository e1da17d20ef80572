#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The in-row microtuning combo boxes write in the list's own font "ProgramListScaleSet", so
// they follow the list font size of the preferences.
class ProgramListItemComboBoxLookAndFeel : public juce::LookAndFeel_V2
{
public:
    juce::Font getComboBoxFont(juce::ComboBox& box) override;
};
