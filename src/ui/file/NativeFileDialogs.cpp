#include "ui/file/NativeFileDialogs.h"

#include "ui/dialog/AlertDialog.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_application
{
juce::File NativeFileDialogs::chooseFileToOpen(const juce::String& title, const juce::String& pattern)
{
    juce::FileChooser chooser(title, {}, pattern, true);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

juce::File NativeFileDialogs::chooseFileToSave(const juce::String& title, const juce::String& pattern)
{
    juce::FileChooser chooser(title, {}, pattern, true);
    return chooser.browseForFileToSave(true) ? chooser.getResult() : juce::File();
}

std::optional<p40716_data::PresetInformation> NativeFileDialogs::askPresetInformation()
{
    p40716_data::PresetInformation information;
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
