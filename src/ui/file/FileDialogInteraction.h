#pragma once

#include "data/p40716/PresetInformation.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace p40716_application
{
// What the file commands show: the file choosers, the preset information dialog and the
// error box. The application installs the native implementation at start; until then every
// chooser is cancelled and nothing is shown.
class FileDialogInteraction
{
public:
    virtual ~FileDialogInteraction() = default;

    // An existing file, or File() when cancelled. The pattern is "*" and an extension.
    virtual juce::File chooseFileToOpen(const juce::String& title, const juce::String& pattern) = 0;
    // A file to save to (the user confirmed replacing an existing one), or File() when cancelled.
    virtual juce::File chooseFileToSave(const juce::String& title, const juce::String& pattern) = 0;
    // A question with OK and Cancel buttons; true exactly when OK was pressed. Answered
    // Cancel unless an implementation shows it.
    virtual bool askOkCancel(const juce::String& title, const juce::String& message)
    {
        juce::ignoreUnused(title, message);
        return false;
    }
    // Files and folders to add to the sound collection; none when cancelled.
    virtual juce::Array<juce::File> chooseFilesAndFoldersToAdd(const juce::String& title)
    {
        juce::ignoreUnused(title);
        return {};
    }
    // The preset information dialog; the typed information when confirmed with OK.
    virtual std::optional<p40716_data::PresetInformation> askPresetInformation() = 0;
    // A message box with an OK button.
    virtual void showMessage(const juce::String& title, const juce::String& message) = 0;
    // The same box for an action started inside an open dialog (the Scala import dialog),
    // shown above that dialog.
    virtual void showMessageOverDialog(const juce::String& title, const juce::String& message)
    {
        showMessage(title, message);
    }

    static FileDialogInteraction& installed();
    // nullptr goes back to the cancelling default. The caller keeps ownership.
    static void install(FileDialogInteraction* interaction);
};
} // namespace p40716_application
