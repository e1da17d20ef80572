#pragma once

#include "ui/p40716/lookandfeel/ProgramListItemComboBoxLookAndFeel.h"
#include "ui/programlist/ProgramListItem.h"

// The microtuning cell: its menu opens on a double click; single presses and drags select
// and drag the row instead.
class ProgramListItemComboBox : public ProgramListItem<juce::ComboBox>
{
public:
    ProgramListItemComboBox();
    ~ProgramListItemComboBox() override;

    void setSelected(bool isSelected);

    void mouseDoubleClick(const juce::MouseEvent&) override { showPopup(); }
    void focusGained(FocusChangeType) override {}
    void focusLost(FocusChangeType) override {}

private:
    ProgramListItemComboBoxLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComboBox)
};
