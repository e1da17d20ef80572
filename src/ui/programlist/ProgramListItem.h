#pragma once

#include "ui/programlist/ProgramListItemMouseListener.h"

// A cell component of the program list: it knows its program, and its single presses,
// releases and drags go to the list as row actions instead of acting on the component.
template <typename ComponentType>
class ProgramListItem : public ComponentType, public ProgramListItemMouseListenerHolder
{
public:
    int getProgramIndex() const { return programIndex; }
    void setProgramIndex(int index) { programIndex = index; }

    void mouseDown(const juce::MouseEvent& event) override { notifyMouseDown(*this, event); }
    void mouseUp(const juce::MouseEvent& event) override { notifyMouseUp(*this, event); }
    void mouseDrag(const juce::MouseEvent& event) override { notifyMouseDrag(*this, event); }

private:
    int programIndex = 0;
};
