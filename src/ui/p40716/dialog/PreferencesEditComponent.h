#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/dialog/DialogContentComponent.h"

#include <array>

// The preferences dialog: MIDI ports (automatic or chosen by name), automatic receive, the
// write warning, the backup before and the verify after writing, and the program list's row
// height. Opens from the stored preferences; "OK"
// stores everything and ends with 1; "cancel" puts the row height back as it was when the
// dialog opened, announces a preferences change and ends with 0.
class PreferencesEditComponent : public DialogContentComponent,
                                 public juce::ComboBox::Listener,
                                 public juce::Button::Listener,
                                 public juce::Slider::Listener
{
public:
    // The row heights the slider positions 0 … 4 stand for.
    static constexpr std::array<int, 5> rowHeights{20, 25, 30, 35, 40};
    // The two rows of the write guards (backup, verify) below the write warning.
    static constexpr int guardRowsHeight = 48;

    // The port names are the platform's sources and destinations in index order.
    PreferencesEditComponent(p40716_preferences::PreferencesData& preferences,
                             const juce::StringArray& inputNames, const juce::StringArray& outputNames,
                             application::PreferencesDataChangeBroadcaster& broadcaster);
    ~PreferencesEditComponent() override;

    // Takes the modal dialog scope (0 without showing while another dialog is open) and shows
    // the dialog over the stored preferences and the ports of the MIDI device manager. The
    // caller saves and applies the preferences on a non-zero result.
    static int showDialog();

    // The first position whose row height is the height or more; 4 when none is.
    static int sliderPositionForRowHeight(int height);

    juce::ToggleButton& getManualPortsToggle() { return manualPortsToggle; }
    juce::ToggleButton& getAutoReceiveToggle() { return autoReceiveToggle; }
    juce::ToggleButton& getWriteWarningToggle() { return writeWarningToggle; }
    juce::ToggleButton& getBackupToggle() { return backupToggle; }
    juce::ToggleButton& getVerifyToggle() { return verifyToggle; }
    juce::ComboBox& getInputCombo() { return inputCombo; }
    juce::ComboBox& getOutputCombo() { return outputCombo; }
    juce::Slider& getRowHeightSlider() { return rowHeightSlider; }
    juce::Label& getRowHeightValueLabel() { return rowHeightValueLabel; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void buttonClicked(juce::Button* button) override;
    void sliderValueChanged(juce::Slider* slider) override;

private:
    void loadFromPreferences();
    void storeToPreferences();
    void enableCombosForManualPorts();
    static void fillPortCombo(juce::ComboBox& combo, const juce::StringArray& names,
                              const juce::String& selected);
    static juce::String selectedName(const juce::ComboBox& combo, const juce::StringArray& names);

    p40716_preferences::PreferencesData& preferences;
    application::PreferencesDataChangeBroadcaster& broadcaster;
    juce::StringArray inputPortNames;
    juce::StringArray outputPortNames;
    int rowHeightAtOpening = 0;

    juce::GroupComponent midiPortGroup{"new group", "MIDI port"};
    juce::GroupComponent otherGroup{"new group", "Misc."};
    juce::ToggleButton manualPortsToggle{"Set MIDI ports manually"};
    juce::Label inputLabel{"new label", "MIDI IN"};
    juce::ComboBox inputCombo{"new combo box"};
    juce::Label outputLabel{"new label", "MIDI OUT"};
    juce::ComboBox outputCombo{"new combo box"};
    juce::ToggleButton autoReceiveToggle{"Receive library data automatically"};
    juce::ToggleButton writeWarningToggle{"Warn before writing data"};
    juce::ToggleButton backupToggle{"BackupBeforeWriting"};
    juce::ToggleButton verifyToggle{"VerifyAfterWriting"};
    juce::Label rowHeightLabel{"new label", "Program list font size"};
    juce::Slider rowHeightSlider{"new slider"};
    juce::Label rowHeightValueLabel{"new label", "3"};
    juce::TextButton cancelButton{"cancel"};
    juce::TextButton okButton{"ok"};
};
