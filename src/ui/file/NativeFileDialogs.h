#pragma once

#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
// The file commands' dialogs as the application shows them: the platform's file choosers,
// the preset information dialog and the program's message box.
class NativeFileDialogs : public FileDialogInteraction
{
public:
    juce::File chooseFileToOpen(const juce::String& title, const juce::String& pattern) override;
    juce::File chooseFileToSave(const juce::String& title, const juce::String& pattern) override;
    juce::Array<juce::File> chooseFilesAndFoldersToAdd(const juce::String& title) override;
    bool askOkCancel(const juce::String& title, const juce::String& message) override;
    std::optional<p40716_data::PresetInformation> askPresetInformation() override;
    void showMessage(const juce::String& title, const juce::String& message) override;
    void showMessageOverDialog(const juce::String& title, const juce::String& message) override;
};
} // namespace p40716_application
