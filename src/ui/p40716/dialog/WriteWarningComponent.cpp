/*
 * Builds the write warning: two fixed lines, two more about the backup when it applies, a toggle
 * for not warning again, and OK and Cancel. The constructor decides once whether the backup lines
 * appear, and both the dialog's height and resized follow that flag. On OK the dialog writes the
 * warnBeforeWriting preference; Cancel writes nothing.
 */
#include "ui/p40716/dialog/WriteWarningComponent.h"

#include "app/p40716/command/DeviceCommands.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"

WriteWarningComponent::WriteWarningComponent(p40716_preferences::PreferencesData& preferencesToChange)
    : preferences(preferencesToChange)
{
    firstLine.setText(localizedText("WriteWarningDialogLine1"), juce::dontSendNotification);
    secondLine.setText(localizedText("WriteWarningDialogLine2"), juce::dontSendNotification);
    for (auto* line : {&firstLine, &secondLine})
    {
        setUpLabel(*line);
        addChild(*line);
    }

    const auto folder = p40716_menu::DeviceCommands::backupFolder(preferences);
    // The backup lines appear only when backups are on (an unset key counts as on) and
    // backupFolder returned a non-default File. An empty folder hides them even while backups are
    // enabled.
    showsBackup =
        preferences.getBool(p40716_preferences::keys::backupBeforeWriting, true) && folder != juce::File();
    if (showsBackup)
    {
        backupLine.setText(localizedText("WriteWarningDialogBackup"), juce::dontSendNotification);
        backupFolderLine.setText(folder.getFullPathName(), juce::dontSendNotification);
        for (auto* line : {&backupLine, &backupFolderLine})
        {
            setUpLabel(*line);
            addChild(*line);
        }
        // A long path may be squeezed to half its width before it is cut.
        backupFolderLine.setMinimumHorizontalScale(0.5f);
    }

    dontWarnToggle.setButtonText(localizedText("WriteWarningDialogDontConfirmNext"));
    // The toggle always starts unticked, so OK keeps the warning on unless the user ticks it.
    dontWarnToggle.setToggleState(false, juce::dontSendNotification);
    okButton.setButtonText(localizedText("CommonOK"));
    cancelButton.setButtonText(localizedText("CommonCancel"));
    // The list holds Button pointers because the toggle and the text buttons are different types.
    for (auto* button : std::initializer_list<juce::Button*>{&okButton, &cancelButton, &dontWarnToggle})
    {
        button->addListener(this);
        addChild(*button);
    }

    // The dialog is 110 high without the backup lines and 158 with them.
    setSize(455, showsBackup ? 110 + backupLinesHeight : 110);
}

WriteWarningComponent::~WriteWarningComponent()
{
    for (auto* button : std::initializer_list<juce::Button*>{&okButton, &cancelButton, &dontWarnToggle})
        button->removeListener(this);
}

void WriteWarningComponent::resized()
{
    firstLine.setBounds(16, 16, 424, 16);
    secondLine.setBounds(16, 40, 424, 16);
    // These labels are made children only when showsBackup is set, so otherwise these bounds draw
    // nothing.
    backupLine.setBounds(16, 64, 424, 16);
    backupFolderLine.setBounds(16, 84, 424, 16);
    // The buttons row sits at 72, or at 120 with the backup lines, leaving 14 pixels below it in
    // both cases.
    const int buttonsY = showsBackup ? 72 + backupLinesHeight : 72;
    dontWarnToggle.setBounds(16, buttonsY, 256, 24);
    cancelButton.setBounds(288, buttonsY, 72, 24);
    okButton.setBounds(368, buttonsY, 72, 24);
}

void WriteWarningComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        // Ticking the toggle stores false and leaving it unticked stores true.
        preferences.setBool(p40716_preferences::keys::warnBeforeWriting, !dontWarnToggle.getToggleState());
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        endDialog(0);
    }
}
