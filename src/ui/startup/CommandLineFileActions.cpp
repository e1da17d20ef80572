#include "ui/startup/CommandLineFileActions.h"

#include "app/FileDiscardChecker.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/file/FileErrorMessages.h"

namespace p40716_application
{
namespace
{
// Paths are absolute; a relative one is read from the working folder rather than rejected.
juce::File fileAt(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}
} // namespace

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
    return application::FileDiscardChecker().check() == application::FileDiscardChecker::goOn;
}

int CommandLineFileActions::openLibrary(const juce::String& path)
{
    return access.readLibrary(fileAt(path));
}

bool CommandLineFileActions::hasSelectedProgram()
{
    return ui::SelectedProgramStatus::getInstance()->getSelectedCount() > 0;
}

int CommandLineFileActions::loadProgramIntoFirstSelected(const juce::String& path)
{
    return access.readProgram(fileAt(path), ui::SelectedProgramStatus::getInstance()->getSelected(0));
}

int CommandLineFileActions::importPreset(const juce::String& path)
{
    return access.importPresetFile(fileAt(path));
}

void CommandLineFileActions::showError(int errorCode)
{
    showReadError(errorCode, dialogs);
}
} // namespace p40716_application
