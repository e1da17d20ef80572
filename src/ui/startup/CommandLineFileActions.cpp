/*
 * Carries out the command-line file steps by passing each one on. Dialog and selection state come
 * from their singletons. Reads go through the owned FileAccessProcessor, with each path turned
 * into a file by commandLineFile. The integer codes those reads return are what showError turns
 * into the error box through the given dialogs.
 */
#include "ui/startup/CommandLineFileActions.h"

#include "app/FileDiscardChecker.h"
#include "app/p40716/startup/CommandLinePaths.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/file/FileErrorMessages.h"

namespace p40716_application
{
CommandLineFileActions::CommandLineFileActions(ApplicationStartupProcess& process,
                                               FileDialogInteraction& dialogsToUse)
    : startupProcess(process), dialogs(dialogsToUse)
{
}

bool CommandLineFileActions::isModalDialogShowing()
{
    return ui::ModalDialogState::getInstance()->isShowing();
}

void CommandLineFileActions::setFileOpenedAtStartup()
{
    startupProcess.setFileOpenedAtStartup();
}

bool CommandLineFileActions::allowsDiscard()
{
    // A new checker is asked each time; only goOn counts as allowing the discard, and any other
    // result refuses it.
    return application::FileDiscardChecker().check() == application::FileDiscardChecker::goOn;
}

int CommandLineFileActions::openLibrary(const juce::String& path)
{
    return access.readLibrary(commandLineFile(path));
}

bool CommandLineFileActions::hasSelectedProgram()
{
    return ui::SelectedProgramStatus::getInstance()->getSelectedCount() > 0;
}

int CommandLineFileActions::loadProgramIntoFirstSelected(const juce::String& path)
{
    // Selection index 0 is the first selected program; hasSelectedProgram tells whether there is
    // one.
    return access.readProgram(commandLineFile(path),
                              ui::SelectedProgramStatus::getInstance()->getSelected(0));
}

int CommandLineFileActions::importPreset(const juce::String& path)
{
    return access.importPresetFile(commandLineFile(path));
}

void CommandLineFileActions::showError(int errorCode)
{
    showReadError(errorCode, dialogs);
}
} // namespace p40716_application
