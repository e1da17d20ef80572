#pragma once

#include "app/p40716/command/CommandInteraction.h"
#include "data/p40716/ProgramData.h"

#include <vector>

namespace p40716_menu
{
// The commands that replace or leave the document: New, Quit and "uninstall the presets and
// quit". Each asks about unsaved changes first and does nothing when the user cancels; the
// uninstall asks before that whether the presets it names may be deleted.
class DocumentCommands
{
public:
    DocumentCommands(CommandInteraction& interaction, const juce::File& presetFolder);

    void newLibrary();
    // A new untitled document whose first places hold the programs (at most 100), the rest
    // initial; it counts as edited, so that it is not lost unsaved.
    void newLibraryFrom(const std::vector<p40716_data::ProgramData>& programs);
    void quit();
    void uninstallPresetsAndQuit();

private:
    CommandInteraction& interaction;
    juce::File presetFolder;
};
} // namespace p40716_menu
