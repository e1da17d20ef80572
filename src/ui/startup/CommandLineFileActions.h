#pragma once

#include "app/p40716/file/FileAccessProcessor.h"
#include "app/p40716/startup/ApplicationStartupProcess.h"
#include "app/p40716/startup/CommandLineActions.h"
#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
// What a file named on the command line does in the running program: the file operations
// of the document, with their "Error" box, and the note to the start-up that a file was
// opened.
class CommandLineFileActions : public CommandLineActions
{
public:
    CommandLineFileActions(ApplicationStartupProcess& startupProcess,
                           FileDialogInteraction& dialogs = FileDialogInteraction::installed());

    bool isModalDialogShowing() override;
    void setFileOpenedAtStartup() override;
    bool allowsDiscard() override;
    int openLibrary(const juce::String& path) override;
    bool hasSelectedProgram() override;
    int loadProgramIntoFirstSelected(const juce::String& path) override;
    int importPreset(const juce::String& path) override;
    void showError(int errorCode) override;

private:
    ApplicationStartupProcess& startupProcess;
    FileDialogInteraction& dialogs;
    FileAccessProcessor access;
};
} // namespace p40716_application
