#pragma once

#include "data/p40716/ProgramTuning.h"
#include "ui/dialog/DialogContentComponent.h"

// The program tuning dialog: opens on the microtuning of the first selected program; "OK"
// keeps the chosen tuning and ends with 1, "Cancel" ends with 0 and keeps nothing. It changes
// no program itself.
class ProgramTuningEditComponent : public DialogContentComponent,
                                   public juce::ComboBox::Listener,
                                   public juce::Button::Listener
{
public:
    ProgramTuningEditComponent();
    ~ProgramTuningEditComponent() override;

    const p40716_data::ProgramTuning& getProgramTuning() const { return programTuning; }
    juce::ComboBox& getComboBox() { return comboBox; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }
    const juce::Label& getLabel() const { return label; }

    void resized() override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void buttonClicked(juce::Button* button) override;

private:
    p40716_data::ProgramTuning programTuning;
    juce::Label label;
    juce::ComboBox comboBox{"new combo box"};
    juce::TextButton okButton{"new button"};
    juce::TextButton cancelButton{"new button"};
};
