#pragma once

#include "ui/programlist/ProgramListItem.h"

// The program name cell: edited in place after a double click; single presses and drags
// select and drag the row instead.
class ProgramListItemLabel : public ProgramListItem<juce::Label>
{
public:
    ProgramListItemLabel();

    void setSelected(bool isSelected);

protected:
    void editorShown(juce::TextEditor* textEditor) override;
    void editorAboutToBeHidden(juce::TextEditor* textEditor) override;

private:
    bool selected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemLabel)
};
