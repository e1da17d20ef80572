#pragma once

#include "ui/dialog/DialogContentComponent.h"

// The template dialog: every template picked is loaded at once into the user scale or user
// octave being edited, each as its own undoable edit; "OK" only ends the dialog with 1.
class TuningTemplateComponent : public DialogContentComponent,
                                public juce::ComboBox::Listener,
                                public juce::Button::Listener
{
public:
    TuningTemplateComponent();
    ~TuningTemplateComponent() override;

    juce::ComboBox& getComboBox() { return comboBox; }
    juce::TextButton& getOkButton() { return okButton; }

    void resized() override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void buttonClicked(juce::Button* button) override;

private:
    juce::ComboBox comboBox{"new combo box"};
    juce::TextButton okButton{"new button"};
};
