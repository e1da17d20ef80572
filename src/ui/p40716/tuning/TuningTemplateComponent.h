#pragma once

#include "ui/dialog/DialogContentComponent.h"

// The template dialog: every template picked is loaded at once into the user scale or user
// octave being edited, each as its own undoable edit; "OK" keeps them and ends the dialog with 1,
// "Cancel" takes them back (undoes the dialog's own edits) and ends it with 0.
class TuningTemplateComponent : public DialogContentComponent,
                                public juce::ComboBox::Listener,
                                public juce::Button::Listener
{
public:
    TuningTemplateComponent();
    ~TuningTemplateComponent() override;

    juce::ComboBox& getComboBox() { return comboBox; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }
    const juce::Label& getLabel() const { return label; }

    void resized() override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void buttonClicked(juce::Button* button) override;

private:
    juce::Label label;
    juce::ComboBox comboBox{"new combo box"};
    juce::TextButton okButton{"new button"};
    juce::TextButton cancelButton{"new button"};
    // The undoable steps the history held when the dialog opened.
    int stepsBefore = 0;
};
