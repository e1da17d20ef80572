#pragma once

#include "app/p40716/file/FileAccessProcessor.h"
#include "ui/file/FileDialogInteraction.h"
#include "ui/p40716/mainwindow/DroppedFiles.h"

namespace p40716_application
{
// Opens a file dropped on the main window: a library file as the document (after the
// question about unsaved changes), a program file into the one selected program. Failures
// are shown in the "Error" box.
class FileDropProcessor : public p40716_ui::DroppedFileOpener
{
public:
    explicit FileDropProcessor(FileDialogInteraction& dialogs = FileDialogInteraction::installed());
    FileDropProcessor(FileDialogInteraction& dialogs, FileAccessProcessor access);

    void openLibrary(const juce::File& file) override;
    // Only with exactly one program selected; otherwise nothing happens.
    void loadProgram(const juce::File& file) override;
    // As File > Import .syx with that file.
    void importSyx(const juce::File& file) override;

private:
    FileDialogInteraction& dialogs;
    FileAccessProcessor access;
};
} // namespace p40716_application
