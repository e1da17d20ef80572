/*
 * Implements the file dialog interface with the framework's file choosers, the alert dialog and
 * the preset information editor. The choosers start in the folder stored under the
 * last-saved-folder preference, falling back to the user's documents folder. Each non-empty choice
 * writes its folder back to that preference, so the next chooser opens where the last one ended.
 */
#include "ui/file/NativeFileDialogs.h"

#include "app/FileChooserStart.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_application
{
namespace
{
using application::FileChooserStart;
namespace keys = p40716_preferences::keys;

// Lets FileChooserStart pick between the stored folder string (empty when the preference is unset)
// and the documents folder.
juce::File startFolder()
{
    return FileChooserStart::folder(
        p40716_preferences::PreferencesData::getInstance()->getString(keys::lastSavedFolder, {}),
        juce::File::getSpecialLocation(juce::File::userDocumentsDirectory));
}

juce::File keepFolderOf(const juce::File& chosen)
{
    // A cancelled chooser gives the default File, which must not overwrite the remembered folder.
    // The file is returned unchanged either way.
    if (chosen != juce::File())
        p40716_preferences::PreferencesData::getInstance()->setString(keys::lastSavedFolder,
                                                                      FileChooserStart::folderToKeep(chosen));
    return chosen;
}
} // namespace

// The desktop's own chooser where there is one (on Linux the framework asks zenity or kdialog
// when installed), else the framework's, drawn in the program's look.
juce::File NativeFileDialogs::chooseFileToOpen(const juce::String& title, const juce::String& pattern)
{
    // The final true asks the framework for the native dialog box.
    juce::FileChooser chooser(title, startFolder(), pattern, true);
    return keepFolderOf(chooser.browseForFileToOpen() ? chooser.getResult() : juce::File());
}

juce::File NativeFileDialogs::chooseFileToSave(const juce::String& title, const juce::String& pattern)
{
    const auto proposed =
        FileChooserStart::proposedName(application::LastSavedFileStatus::getInstance()->getFile(), pattern);
    // The start is the start folder joined with a name proposed from the last saved file and the
    // pattern, so the chooser opens with that name filled in.
    juce::FileChooser chooser(title, startFolder().getChildFile(proposed), pattern, true);
    // Passing true makes the chooser warn before overwriting an existing file.
    return keepFolderOf(chooser.browseForFileToSave(true) ? chooser.getResult() : juce::File());
}

juce::Array<juce::File> NativeFileDialogs::chooseFilesAndFoldersToAdd(const juce::String& title)
{
    juce::FileChooser chooser(title, startFolder(),
                              "*.qrvllib;*.qrvlprog;*.qrvlpreset;*.iqrvlpreset;*.qrvle_all;*.syx", true);
    // Together these let one dialog return files and folders, several at once.
    constexpr int flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles |
                          juce::FileBrowserComponent::canSelectDirectories |
                          juce::FileBrowserComponent::canSelectMultipleItems;
    // No preview component; false means the user cancelled, which gives an empty array.
    if (!chooser.showDialog(flags, nullptr))
        return {};
    const auto chosen = chooser.getResults();
    // Only the first chosen item sets the remembered folder.
    if (!chosen.isEmpty())
        keepFolderOf(chosen.getFirst());
    return chosen;
}

bool NativeFileDialogs::askOkCancel(const juce::String& title, const juce::String& message)
{
    return AlertDialog::showOkCancel(title, message);
}

std::optional<p40716_data::PresetInformation> NativeFileDialogs::askPresetInformation()
{
    p40716_data::PresetInformation information;
    // Only a result of 1 keeps the filled information; any other result returns nothing.
    if (PresetInformationEditComponent::showDialog(information) != 1)
        return std::nullopt;
    return information;
}

void NativeFileDialogs::showMessage(const juce::String& title, const juce::String& message)
{
    AlertDialog::showMessage(title, message);
}

void NativeFileDialogs::showMessageOverDialog(const juce::String& title, const juce::String& message)
{
    AlertDialog::showMessageOverDialog(title, message);
}
} // namespace p40716_application
