#include "ui/p40716/tuning/ProgramTuningEditComponent.h"

#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "ui/p40716/tuning/TuningChoices.h"

ProgramTuningEditComponent::ProgramTuningEditComponent()
{
    p40716_ui::tuningChoices::setUp(comboBox, p40716_ui::tuningChoices::numWithUserTunings);
    addChild(comboBox);
    comboBox.addListener(this);

    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (selection.getSelectedCount() > 0)
    {
        const auto& program =
            p40716_data::DataCenter::getInstance()->library().program(selection.getSelected(0));
        comboBox.setSelectedId(program.getProgramTuningIndex() + 1, juce::dontSendNotification);
    }

    okButton.setButtonText("OK");
    // The framework's translation set carries the Japanese word.
    cancelButton.setButtonText(juce::translate("Cancel"));
    for (auto* button : {&okButton, &cancelButton})
    {
        addChild(*button);
        button->addListener(this);
    }

    setSize(206, 100);
}

ProgramTuningEditComponent::~ProgramTuningEditComponent()
{
    comboBox.removeListener(this);
    okButton.removeListener(this);
    cancelButton.removeListener(this);
}

void ProgramTuningEditComponent::resized()
{
    comboBox.setBounds(32, 24, 150, 24);
    okButton.setBounds(16, 64, 78, 24);
    cancelButton.setBounds(112, 64, 78, 24);
}

// A pick only counts once it is confirmed with "OK".
void ProgramTuningEditComponent::comboBoxChanged(juce::ComboBox*) {}

void ProgramTuningEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        programTuning.setIndex(comboBox.getSelectedId() - 1);
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        endDialog(0);
    }
}
