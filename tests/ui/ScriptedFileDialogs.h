/*
 * Stands in for the application's file dialogs in tests. A test sets chosenFile, presetInformation
 * and replaceAnswer before running a command, then reads choosers, messages, questions and
 * presetQuestions to see what was asked and shown.
 */
#pragma once

#include "ui/file/FileDialogInteraction.h"

namespace testsupport
{
// File choosers and boxes that answer as scripted and record what was asked and shown.
class ScriptedFileDialogs : public p40716_application::FileDialogInteraction
{
public:
    juce::File chooseFileToOpen(const juce::String& title, const juce::String& pattern) override;
    juce::File chooseFileToSave(const juce::String& title, const juce::String& pattern) override;
    std::optional<p40716_data::PresetInformation> askPresetInformation() override;
    bool askOkCancel(const juce::String& title, const juce::String& message) override;
    void showMessage(const juce::String& title, const juce::String& message) override;
    void showMessageOverDialog(const juce::String& title, const juce::String& message) override;

    // Returned for both open and save; it stays a default File until a test sets one.
    juce::File chosenFile;
    std::optional<p40716_data::PresetInformation> presetInformation;
    juce::StringArray choosers;
    juce::StringArray messages;
    juce::StringArray questions;
    // Every OK/Cancel question gets this same answer.
    bool replaceAnswer = false;
    // Counts the calls to askPresetInformation.
    int presetQuestions = 0;

private:
    juce::File answer(const juce::String& title, const juce::String& pattern);
};
} // namespace testsupport
