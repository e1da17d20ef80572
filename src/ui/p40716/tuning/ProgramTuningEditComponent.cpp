/*
 * Builds the program tuning dialog: a box listing all 32 tunings, opened on the first selected
 * program's tuning, with OK and Cancel below it. A pick is stored into programTuning only when OK
 * is clicked, and the caller reads it after the dialog ends with 1.
 */
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"

#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "ui/p40716/tuning/TuningChoices.h"

ProgramTuningEditComponent::ProgramTuningEditComponent()
{
    label.setText(localizedText("ProgramTuningDialogLabel"), juce::dontSendNotification);
    // Passing false puts the label above the box rather than to its left; resized leaves the top
    // 40 pixels for it.
    label.attachToComponent(&comboBox, false);
    addChild(label);

    p40716_ui::tuningChoices::setUp(comboBox, p40716_ui::tuningChoices::numWithUserTunings);
    addChild(comboBox);
    comboBox.addListener(this);

    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (selection.getSelectedCount() > 0)
    {
        const auto& program =
            p40716_data::DataCenter::getInstance()->library().program(selection.getSelected(0));
        // Tuning indices start at 0 and item ids at 1; with nothing selected, the box stays empty.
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

    setSize(400, 124);
}

ProgramTuningEditComponent::~ProgramTuningEditComponent()
{
    comboBox.removeListener(this);
    okButton.removeListener(this);
    cancelButton.removeListener(this);
}

void ProgramTuningEditComponent::resized()
{
    // The label above the box, the buttons right-aligned below it, 16 pixels from every edge.
    comboBox.setBounds(16, 40, getWidth() - 32, 24);
    cancelButton.setBounds(getWidth() - 16 - 80, 84, 80, 24);
    // At width 400, Cancel starts at 304 and OK at 216, 8 pixels to its left.
    okButton.setBounds(cancelButton.getX() - 8 - 80, 84, 80, 24);
}

// A pick only counts once it is confirmed with "OK".
void ProgramTuningEditComponent::comboBoxChanged(juce::ComboBox*) {}

void ProgramTuningEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        // The item id minus one is the tuning index, so item 21 stores index 20.
        programTuning.setIndex(comboBox.getSelectedId() - 1);
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        endDialog(0);
    }
}
