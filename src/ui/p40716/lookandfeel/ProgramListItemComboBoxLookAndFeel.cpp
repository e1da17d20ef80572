/*
 * Looks the font up in the font library on every call, so a changed list font applies at the next
 * drawing.
 */
#include "ui/p40716/lookandfeel/ProgramListItemComboBoxLookAndFeel.h"

#include "ui/FontLibrary.h"

juce::Font ProgramListItemComboBoxLookAndFeel::getComboBoxFont(juce::ComboBox&)
{
    return ui::FontLibrary::getInstance()->getFont("ProgramListScaleSet");
}
