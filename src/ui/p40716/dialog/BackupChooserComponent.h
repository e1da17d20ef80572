#pragma once

#include "app/p40716/backup/BackupFolder.h"
#include "ui/dialog/DialogContentComponent.h"

// The list of "Open Backup": the newest backups with the time they were made and what they
// hold, newest first. "Open" (or a double click) ends with 1 and the chosen backup; Cancel
// ends with 0. Without backups it says where they would be.
class BackupChooserComponent : public DialogContentComponent,
                               public juce::ListBoxModel,
                               public juce::Button::Listener
{
public:
    BackupChooserComponent(std::vector<p40716_application::BackupEntry> entries, const juce::File& folder);
    ~BackupChooserComponent() override;

    // The entry chosen when the dialog ended with 1.
    const p40716_application::BackupEntry* getChosen() const;

    const std::vector<p40716_application::BackupEntry>& getEntries() const { return entries; }
    juce::Label& getHeading() { return heading; }
    juce::ListBox& getList() { return list; }
    juce::TextButton& getOpenButton() { return openButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;

    // "2026-12-13 20:48:57", the local time a backup was made.
    static juce::String timeText(const juce::Time& time);

private:
    const std::vector<p40716_application::BackupEntry> entries;
    juce::Label heading{"Heading"};
    juce::ListBox list{"Backups"};
    juce::TextButton cancelButton{"CancelButton"};
    juce::TextButton openButton{"OpenButton"};
};
