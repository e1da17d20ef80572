#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include "app/DataChangeBroadcaster.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/uistate/EditorPageState.h"
#include "ui/p40716/tuning/TuningChoices.h"

TuningTemplateComponent::TuningTemplateComponent()
{
    p40716_ui::tuningChoices::setUp(comboBox, p40716_ui::tuningChoices::numTemplates);
    addChild(comboBox);
    comboBox.addListener(this);

    okButton.setButtonText("OK");
    addChild(okButton);
    okButton.addListener(this);

    setSize(250, 100);
}

TuningTemplateComponent::~TuningTemplateComponent()
{
    comboBox.removeListener(this);
    okButton.removeListener(this);
}

void TuningTemplateComponent::resized()
{
    comboBox.setBounds(32, 24, 184, 24);
    okButton.setBounds(136, 64, 78, 24);
}

void TuningTemplateComponent::comboBoxChanged(juce::ComboBox*)
{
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
        endDialog(1);
}
