/*
 * Keeps the single installed set of file dialogs behind a file-scope pointer. It starts with a
 * default whose choosers return File(), whose preset question returns nothing and whose messages
 * show nothing.
 */
#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
namespace
{
class CancellingFileDialogs : public FileDialogInteraction
{
public:
    juce::File chooseFileToOpen(const juce::String&, const juce::String&) override { return {}; }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override { return {}; }
    std::optional<p40716_data::PresetInformation> askPresetInformation() override { return std::nullopt; }
    void showMessage(const juce::String&, const juce::String&) override {}
};

CancellingFileDialogs cancelling;
FileDialogInteraction* current = &cancelling;
} // namespace

FileDialogInteraction& FileDialogInteraction::installed()
{
    return *current;
}

void FileDialogInteraction::install(FileDialogInteraction* interaction)
{
    // A null argument restores the cancelling default, so installed() always has an object to
    // return.
    current = interaction != nullptr ? interaction : &cancelling;
}
} // namespace p40716_application
