#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "ui/dialog/DialogContentComponent.h"

// The warning before data is written to the device. While writes are backed up it says so and
// names the folder of the backups. OK stores whether to warn next time (the inverse of "Do not
// confirm from next time") and ends with 1; Cancel ends with 0 and stores nothing.
class WriteWarningComponent : public DialogContentComponent, public juce::Button::Listener
{
public:
    explicit WriteWarningComponent(p40716_preferences::PreferencesData& preferences);
    ~WriteWarningComponent() override;

    // How much taller the warning is with the two lines about the backup.
    static constexpr int backupLinesHeight = 48;

    juce::Label& getFirstLine() { return firstLine; }
    juce::Label& getSecondLine() { return secondLine; }
    // Shown only while writes are backed up.
    juce::Label& getBackupLine() { return backupLine; }
    juce::Label& getBackupFolderLine() { return backupFolderLine; }
    juce::ToggleButton& getDontWarnToggle() { return dontWarnToggle; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    p40716_preferences::PreferencesData& preferences;
    juce::Label firstLine{"new label"};
    juce::Label secondLine{"new label"};
    juce::Label backupLine{"BackupLine"};
    juce::Label backupFolderLine{"BackupFolderLine"};
    bool showsBackup = false;
    juce::TextButton okButton{"OkButton"};
    juce::TextButton cancelButton{"CancelButton"};
    juce::ToggleButton dontWarnToggle{"DontWarning"};
};
