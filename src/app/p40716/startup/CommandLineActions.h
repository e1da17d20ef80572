#pragma once

#include <juce_core/juce_core.h>

namespace p40716_application
{
// What a command line can ask of the running program. Operations that touch files return
// the file family's error code, 0 for success.
class CommandLineActions
{
public:
    virtual ~CommandLineActions() = default;

    virtual bool isModalDialogShowing() = 0;
    // Suppresses the automatic receive after start-up.
    virtual void setFileOpenedAtStartup() = 0;
    // The check for unsaved changes; true when the document may be replaced.
    virtual bool allowsDiscard() = 0;
    virtual int openLibrary(const juce::String& path) = 0;
    virtual bool hasSelectedProgram() = 0;
    virtual int loadProgramIntoFirstSelected(const juce::String& path) = 0;
    virtual int importPreset(const juce::String& path) = 0;
    // Shows the code's text in the common error dialog.
    virtual void showError(int errorCode) = 0;
};
} // namespace p40716_application
