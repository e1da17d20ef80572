/*
 * Declares the reusable list cell. It holds a label and a combo box, exposes them for the view to
 * fill, and forwards their mouse events to its own mouse listeners with itself as the source.
 * Listeners can then read the program index from the wrapper, whichever child got the event.
 */
#pragma once

#include "ui/p40716/programlist/ProgramListItemComboBox.h"
#include "ui/programlist/ProgramListItemLabel.h"

// One cell component of the list, reused by the table as rows scroll: the name label or the
// microtuning box, whichever its column needs.
class ProgramListItemComponentWrapper : public juce::Component,
                                        public ProgramListItemMouseListener,
                                        public ProgramListItemMouseListenerHolder
{
public:
    enum class Mode
    {
        label,
        comboBox
    };

    ProgramListItemComponentWrapper();

    void setMode(Mode newMode);
    Mode getMode() const { return mode; }
    void setProgram(int programIndex, bool isSelected);
    int getProgramIndex() const { return programIndex; }

    ProgramListItemLabel& getLabel() { return label; }
    ProgramListItemComboBox& getComboBox() { return comboBox; }

    void resized() override;

    // The wrapper, not the child, is passed on, because the view finds the program index by
    // casting this component to the wrapper.
    void itemMouseDown(juce::Component&, const juce::MouseEvent& event) override
    {
        notifyMouseDown(*this, event);
    }
    void itemMouseUp(juce::Component&, const juce::MouseEvent& event) override
    {
        notifyMouseUp(*this, event);
    }
    void itemMouseDrag(juce::Component&, const juce::MouseEvent& event) override
    {
        notifyMouseDrag(*this, event);
    }

private:
    Mode mode = Mode::label;
    // Stays 0 until setProgram is called.
    int programIndex = 0;
    ProgramListItemLabel label;
    ProgramListItemComboBox comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComponentWrapper)
};
