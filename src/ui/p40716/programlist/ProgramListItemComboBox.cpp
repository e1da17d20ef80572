#include "ui/p40716/programlist/ProgramListItemComboBox.h"

#include "ui/programlist/ProgramListItemColours.h"

ProgramListItemComboBox::ProgramListItemComboBox()
{
    lookAndFeel.setColour(juce::PopupMenu::backgroundColourId, juce::Colour(0xff555555));
    lookAndFeel.setColour(juce::PopupMenu::textColourId, juce::Colours::white);
    lookAndFeel.setColour(juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    lookAndFeel.setColour(juce::PopupMenu::highlightedBackgroundColourId, juce::Colour(0xff808080));
    setLookAndFeel(&lookAndFeel);
    setColour(juce::ComboBox::textColourId, juce::Colour(0xff808080));
    setColour(juce::ComboBox::arrowColourId, juce::Colour(0xffd3d3d3));
    setColour(juce::ComboBox::buttonColourId, juce::Colours::transparentBlack);
    setColour(juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    setColour(juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setEditableText(false);
    // The list keeps the keys: focused, the box would take Return and the arrow keys for itself
    // (open its menu, step the microtuning) instead of renaming and moving the selection.
    setWantsKeyboardFocus(false);
    setSize(220, 25);
}

ProgramListItemComboBox::~ProgramListItemComboBox()
{
    setLookAndFeel(nullptr);
}

void ProgramListItemComboBox::setSelected(bool isSelected)
{
    setColour(juce::ComboBox::textColourId, programListItemTextColour(isSelected));
}
