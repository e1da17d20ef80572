/*
 * Edits the program's preferences in a modal dialog: MIDI port choice, write and receive options,
 * and the list row height as a five-step slider. loadFromPreferences fills the controls once at
 * construction. Only OK writes them back through storeToPreferences; Cancel writes back only the
 * row height read at opening and notifies listeners. Port combos list the names captured when the
 * dialog opened, with item ids one above their indexes, and are enabled only while manual port
 * setting is on.
 */
#include "ui/p40716/dialog/PreferencesEditComponent.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/ProgramListHeight.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "ui/dialog/ModalDialogPresenter.h"

namespace keys = p40716_preferences::keys;

PreferencesEditComponent::PreferencesEditComponent(p40716_preferences::PreferencesData& preferencesToEdit,
                                                   const juce::StringArray& inputNames,
                                                   const juce::StringArray& outputNames,
                                                   application::PreferencesDataChangeBroadcaster& changes)
    : preferences(preferencesToEdit), broadcaster(changes), inputPortNames(inputNames),
      outputPortNames(outputNames)
{
    midiPortGroup.setText(localizedText("PreferencesDialogGroupMidiPort"));
    otherGroup.setText(localizedText("PreferencesDialogGroupOther"));
    manualPortsToggle.setButtonText(localizedText("PreferencesDialogMidiPortManualSetting"));
    inputLabel.setText(localizedText("PreferencesDialogMidiInPort"), juce::dontSendNotification);
    outputLabel.setText(localizedText("PreferencesDialogMidiOutPort"), juce::dontSendNotification);
    autoReceiveToggle.setButtonText(localizedText("PreferencesDialogAutoReceive"));
    writeWarningToggle.setButtonText(localizedText("PreferencesDialogWarningBeforeWriting"));
    backupToggle.setButtonText(localizedText("PreferencesDialogBackupBeforeWriting"));
    verifyToggle.setButtonText(localizedText("PreferencesDialogVerifyAfterWriting"));
    rowHeightLabel.setText(localizedText("PreferencesDialogFontSize"), juce::dontSendNotification);
    cancelButton.setButtonText(localizedText("CommonCancel"));
    okButton.setButtonText(localizedText("CommonOK"));

    for (auto* label : {&inputLabel, &outputLabel, &rowHeightLabel, &rowHeightValueLabel})
        setUpLabel(*label);

    for (auto* combo : {&inputCombo, &outputCombo})
    {
        // Ports are picked from the list only, never typed.
        combo->setEditableText(false);
        combo->setJustificationType(juce::Justification::centredLeft);
        combo->setTextWhenNothingSelected({});
        combo->setTextWhenNoChoicesAvailable("(no choices)");
        combo->addListener(this);
    }

    rowHeightSlider.setSliderStyle(juce::Slider::LinearHorizontal);
    rowHeightSlider.setTextBoxStyle(juce::Slider::NoTextBox, false, 80, 20);
    // Positions 0 to 4 in whole steps, one for each row height offered. The value label shows them
    // as 1 to 5.
    rowHeightSlider.setRange(0.0, 4.0, 1.0);
    rowHeightSlider.addListener(this);

    // The backup and verify toggles need no listener: their state is read only when OK is pressed.
    for (auto* button : std::initializer_list<juce::Button*>{&manualPortsToggle, &autoReceiveToggle,
                                                             &writeWarningToggle, &cancelButton, &okButton})
        button->addListener(this);

    for (auto* child : std::initializer_list<juce::Component*>{
             &midiPortGroup, &otherGroup, &manualPortsToggle, &inputLabel, &inputCombo, &outputLabel,
             &outputCombo, &autoReceiveToggle, &writeWarningToggle, &backupToggle, &verifyToggle,
             &rowHeightLabel, &rowHeightSlider, &rowHeightValueLabel, &cancelButton, &okButton})
        addChild(*child);

    // Loaded after the children exist, and without notifications, so no listener reacts to the
    // initial values.
    loadFromPreferences();
    setSize(540, 315 + guardRowsHeight);
}

PreferencesEditComponent::~PreferencesEditComponent()
{
    for (auto* combo : {&inputCombo, &outputCombo})
        combo->removeListener(this);
    rowHeightSlider.removeListener(this);
    for (auto* button : std::initializer_list<juce::Button*>{&manualPortsToggle, &autoReceiveToggle,
                                                             &writeWarningToggle, &cancelButton, &okButton})
        button->removeListener(this);
}

int PreferencesEditComponent::showDialog()
{
    ui::ModalDialogScope scope;
    // Returns 0 without building the dialog while another modal dialog is showing.
    if (scope.isDialogAlreadyShowing())
        return 0;

    auto& midi = midi::MidiDeviceManager::getInstance()->getMidi();
    juce::StringArray inputs, outputs;
    // Port names are captured once. Their order gives the indexes stored as combo item ids, so the
    // lists stay fixed while the dialog is open.
    for (int i = 0; i < midi.getNumberOfSources(); ++i)
        inputs.add(midi.getSourceName(i));
    for (int i = 0; i < midi.getNumberOfDestinations(); ++i)
        outputs.add(midi.getDestinationName(i));

    PreferencesEditComponent content(*p40716_preferences::PreferencesData::getInstance(), inputs, outputs,
                                     *application::PreferencesDataChangeBroadcaster::getInstance());
    // Returns the presenter's result.
    return ui::ModalDialogPresenter::show(content, localizedText("PreferencesDialogTitle"));
}

int PreferencesEditComponent::sliderPositionForRowHeight(int height)
{
    // Picks the first position whose height is at least the requested one, so a height between two
    // table entries rounds up to the larger. A height above every entry maps to the last position.
    for (size_t position = 0; position < rowHeights.size(); ++position)
        if (rowHeights[position] >= height)
            return (int)position;
    return (int)rowHeights.size() - 1;
}

void PreferencesEditComponent::loadFromPreferences()
{
    // The toggle is the inverse of the auto-scan preference, so with nothing stored, auto-scan is
    // on and the toggle is off.
    manualPortsToggle.setToggleState(!preferences.getBool(keys::midiPortAutoScan, true),
                                     juce::dontSendNotification);
    autoReceiveToggle.setToggleState(preferences.getBool(keys::autoReceive, true),
                                     juce::dontSendNotification);
    writeWarningToggle.setToggleState(preferences.getBool(keys::warnBeforeWriting, true),
                                      juce::dontSendNotification);
    backupToggle.setToggleState(preferences.getBool(keys::backupBeforeWriting, true),
                                juce::dontSendNotification);
    verifyToggle.setToggleState(preferences.getBool(keys::verifyAfterWriting, false),
                                juce::dontSendNotification);

    // Kept so Cancel can restore exactly the stored height, not the nearest slider step.
    rowHeightAtOpening = p40716_preferences::readProgramListHeight(preferences);
    const auto position = sliderPositionForRowHeight(rowHeightAtOpening);
    rowHeightSlider.setValue(position, juce::dontSendNotification);
    rowHeightValueLabel.setText(juce::String(position + 1), juce::dontSendNotification);

    // The combos are enabled or disabled from the toggle just set, before they are filled.
    enableCombosForManualPorts();
    fillPortCombo(inputCombo, inputPortNames, preferences.getString(keys::midiInPort, {}));
    fillPortCombo(outputCombo, outputPortNames, preferences.getString(keys::midiOutPort, {}));
}

void PreferencesEditComponent::fillPortCombo(juce::ComboBox& combo, const juce::StringArray& names,
                                             const juce::String& selected)
{
    // Ids start at 1 because a ComboBox treats id 0 as no selection.
    for (int i = 0; i < names.size(); ++i)
        combo.addItem(names[i], i + 1);
    const auto index = names.indexOf(selected);
    // A stored port name missing from the current list leaves the combo showing nothing selected.
    if (index >= 0)
        combo.setSelectedId(index + 1, juce::dontSendNotification);
}

// With nothing selected the index is -1, and StringArray's operator[] returns an empty String for
// any out-of-range index, so that is what gets stored.
juce::String PreferencesEditComponent::selectedName(const juce::ComboBox& combo,
                                                    const juce::StringArray& names)
{
    // Item ids are the port indexes plus one; 0 means nothing is selected.
    return names[combo.getSelectedId() - 1];
}

void PreferencesEditComponent::enableCombosForManualPorts()
{
    const auto manual = manualPortsToggle.getToggleState();
    inputCombo.setEnabled(manual);
    outputCombo.setEnabled(manual);
}

void PreferencesEditComponent::storeToPreferences()
{
    preferences.setBool(keys::warnBeforeWriting, writeWarningToggle.getToggleState());
    preferences.setBool(keys::backupBeforeWriting, backupToggle.getToggleState());
    preferences.setBool(keys::verifyAfterWriting, verifyToggle.getToggleState());
    preferences.setBool(keys::autoReceive, autoReceiveToggle.getToggleState());
    // Stored inverted, mirroring how the toggle was loaded.
    preferences.setBool(keys::midiPortAutoScan, !manualPortsToggle.getToggleState());
    // Port names are stored even when auto-scan is on and the combos are disabled.
    preferences.setString(keys::midiInPort, selectedName(inputCombo, inputPortNames));
    preferences.setString(keys::midiOutPort, selectedName(outputCombo, outputPortNames));
    // The slider value is rounded and clamped to the table, so any slider position yields a valid
    // row height.
    const auto position =
        juce::jlimit(0, (int)rowHeights.size() - 1, juce::roundToInt(rowHeightSlider.getValue()));
    preferences.setInt(keys::programListHeight, rowHeights[(size_t)position]);
}

void PreferencesEditComponent::resized()
{
    // Fixed coordinates for a 540-pixel-wide dialog. Everything below the guard toggles moves down
    // by guardRowsHeight, matching the height set in the constructor.
    midiPortGroup.setBounds(8, 8, 520, 136);
    otherGroup.setBounds(8, 144, 520, 120 + guardRowsHeight);
    manualPortsToggle.setBounds(32, 32, 344, 24);
    inputLabel.setBounds(32, 64, 80, 24);
    inputCombo.setBounds(120, 64, 376, 24);
    outputLabel.setBounds(32, 96, 80, 24);
    outputCombo.setBounds(120, 96, 376, 24);
    autoReceiveToggle.setBounds(32, 168, 416, 24);
    writeWarningToggle.setBounds(32, 192, 416, 24);
    backupToggle.setBounds(32, 216, 416, 24);
    verifyToggle.setBounds(32, 240, 416, 24);
    rowHeightLabel.setBounds(48, 224 + guardRowsHeight, 160, 24);
    rowHeightSlider.setBounds(216, 224 + guardRowsHeight, 184, 24);
    rowHeightValueLabel.setBounds(416, 224 + guardRowsHeight, 32, 24);
    cancelButton.setBounds(328, 278 + guardRowsHeight, 94, 24);
    okButton.setBounds(432, 278 + guardRowsHeight, 94, 24);
}

// Nothing happens on a change; the selection is read only when OK is pressed.
void PreferencesEditComponent::comboBoxChanged(juce::ComboBox*) {}

void PreferencesEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &manualPortsToggle)
    {
        // Only enables or disables the port combos. The preference itself changes only on OK.
        enableCombosForManualPorts();
    }
    else if (button == &okButton)
    {
        storeToPreferences();
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        // Puts back the row height read at opening and tells listeners. Every other setting is
        // untouched because only OK stores it.
        preferences.setInt(keys::programListHeight, rowHeightAtOpening);
        broadcaster.notifyChange();
        endDialog(0);
    }
}

void PreferencesEditComponent::sliderValueChanged(juce::Slider* slider)
{
    // Only the label follows the slider. The stored height changes on OK.
    if (slider == &rowHeightSlider)
        rowHeightValueLabel.setText(juce::String(juce::roundToInt(slider->getValue()) + 1),
                                    juce::dontSendNotification);
}
