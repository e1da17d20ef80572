/*
 * Carries out the three kinds of file drop, each through the same dialogs and file access it was
 * built with. A non-zero code from a read becomes the error box.
 */
#include "ui/file/FileDropProcessor.h"

#include "app/FileDiscardChecker.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/file/FileDialogProcessor.h"
#include "ui/file/FileErrorMessages.h"

namespace p40716_application
{
FileDropProcessor::FileDropProcessor(FileDialogInteraction& dialogsToUse)
    : FileDropProcessor(dialogsToUse, FileAccessProcessor())
{
}

FileDropProcessor::FileDropProcessor(FileDialogInteraction& dialogsToUse, FileAccessProcessor accessToUse)
    : dialogs(dialogsToUse), access(std::move(accessToUse))
{
}

void FileDropProcessor::openLibrary(const juce::File& file)
{
    // Any answer but goOn from the unsaved-changes check leaves the current library as it is and
    // reads nothing.
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    // Zero means the read succeeded; any other code is passed on as a read error.
    if (const auto code = access.readLibrary(file); code != 0)
        showReadError(code, dialogs);
}

void FileDropProcessor::loadProgram(const juce::File& file)
{
    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (selection.getSelectedCount() != 1)
        return;
    // With the count checked to be one, index 0 is the only selected program.
    if (const auto code = access.readProgram(file, selection.getSelected(0)); code != 0)
        showReadError(code, dialogs);
}

void FileDropProcessor::importSyx(const juce::File& file)
{
    // A temporary processor over the same dialogs and access, so a dropped .syx takes the same
    // path as the menu import.
    FileDialogProcessor(dialogs, access).importSyx(file);
}
} // namespace p40716_application
