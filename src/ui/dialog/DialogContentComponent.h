#pragma once

#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The base of every dialog's content: a white page drawn in the program's look (the stock
// default look of today is dark, which would put light text on the white page), ending its
// dialog through the dialog window that holds it.
class DialogContentComponent : public juce::Component
{
public:
    DialogContentComponent();
    ~DialogContentComponent() override;

    void paint(juce::Graphics& g) override;
    void parentHierarchyChanged() override;

protected:
    // Asks the nearest dialog window above to leave its modal state with the result; without
    // one nothing happens.
    void endDialog(int result);

    // A plain label of height 15, left-justified, vertically centred, not editable.
    static void setUpLabel(juce::Label& label);

    // Adds and shows a child in the dialog's look. Combo boxes and slider text boxes copy their
    // colours from the look they have when their parts are made, so they are made again here;
    // a text editor colours text as it is inserted, so its text is set after this.
    void addChild(juce::Component& child);

    // The field that takes the keyboard focus, its text selected, once the dialog shows: the
    // dialog window keeps the focus to itself, so typing went nowhere until the user clicked.
    void focusWhenShown(juce::TextEditor& field);

private:
    juce::TextEditor* fieldToFocus = nullptr;
    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> look;

    JUCE_DECLARE_NON_COPYABLE(DialogContentComponent)
};
