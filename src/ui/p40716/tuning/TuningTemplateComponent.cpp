/*
 * Builds the template dialog, which applies each picked template at once to the user scale or user
 * octave that the tuning editor targets. The dialog counts the undo history's steps when it opens.
 * Cancel undoes back to that count, broadcasts the change and ends with 0; OK ends with 1 and
 * keeps every pick.
 */
#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/EditorPageState.h"
#include "ui/p40716/tuning/TuningChoices.h"

namespace
{
int undoableSteps()
{
    return application::ApplicationUndoManager::getInstance()->getUndoDescriptions().size();
}
} // namespace

TuningTemplateComponent::TuningTemplateComponent() : stepsBefore(undoableSteps())
{
    label.setText(localizedText("TuningTemplateDialogLabel"), juce::dontSendNotification);
    label.attachToComponent(&comboBox, false);
    addChild(label);

    // Only the 20 templates are listed, not the user tunings.
    p40716_ui::tuningChoices::setUp(comboBox, p40716_ui::tuningChoices::numTemplates);
    addChild(comboBox);
    comboBox.addListener(this);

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

TuningTemplateComponent::~TuningTemplateComponent()
{
    comboBox.removeListener(this);
    okButton.removeListener(this);
    cancelButton.removeListener(this);
}

void TuningTemplateComponent::resized()
{
    // The label above the box, the buttons right-aligned below it, 16 pixels from every edge.
    comboBox.setBounds(16, 40, getWidth() - 32, 24);
    cancelButton.setBounds(getWidth() - 16 - 80, 84, 80, 24);
    okButton.setBounds(cancelButton.getX() - 8 - 80, 84, 80, 24);
}

void TuningTemplateComponent::comboBoxChanged(juce::ComboBox*)
{
    // Item id 1 is template 0; the target is read at each pick, not when the dialog opened.
    const int templateIndex = comboBox.getSelectedId() - 1;
    if (ui::tuningEditorState.isScaleTarget())
        p40716_data::CurrentTuneScaleData::getInstance()->applyTemplate(templateIndex);
    else
        p40716_data::CurrentTuneOctData::getInstance()->applyTemplate(templateIndex);
    // The editor behind the dialog shows the new values while the dialog stays open.
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void TuningTemplateComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        auto& history = *application::ApplicationUndoManager::getInstance();
        // Each successful undo is taken as one step off the count. Opened at 5 steps, with two
        // picks making 7, the loop runs two undos; it also stops as soon as undo returns false.
        for (int step = undoableSteps(); step > stepsBefore && history.undo(); --step)
        {
        }
        // The broadcast goes out even when nothing was undone, so the editor shows the restored
        // values.
        data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
        endDialog(0);
    }
}
