/*
 * A table cell that always owns both a name label and a microtuning box. Only the one for the
 * current mode is a child, and both report mouse events to the wrapper.
 */
#include "ui/p40716/programlist/ProgramListItemComponentWrapper.h"

ProgramListItemComponentWrapper::ProgramListItemComponentWrapper()
{
    // The listeners are added once, so a child that is not shown still reports to the wrapper
    // after a mode switch.
    label.addItemMouseListener(this);
    comboBox.addItemMouseListener(this);
    addAndMakeVisible(label);
    setSize(220, 25);
}

void ProgramListItemComponentWrapper::setMode(Mode newMode)
{
    mode = newMode;
    // At most one of the two is a child at a time.
    removeAllChildren();
    if (mode == Mode::label)
        addAndMakeVisible(label);
    else
        addAndMakeVisible(comboBox);
    // Called directly so the new child gets the cell's bounds at once.
    resized();
}

void ProgramListItemComponentWrapper::setProgram(int newProgramIndex, bool isSelected)
{
    // Both children get the index and selection, whichever is shown, so a later mode switch shows
    // current values.
    programIndex = newProgramIndex;
    label.setProgramIndex(programIndex);
    label.setSelected(isSelected);
    comboBox.setProgramIndex(programIndex);
    comboBox.setSelected(isSelected);
}

void ProgramListItemComponentWrapper::resized()
{
    // Both are sized, shown or not, so switching modes needs no new layout.
    label.setBounds(getLocalBounds());
    comboBox.setBounds(getLocalBounds());
}
