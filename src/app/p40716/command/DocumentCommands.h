#pragma once

#include "app/p40716/command/CommandInteraction.h"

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
    void quit();
    void uninstallPresetsAndQuit();

private:
    CommandInteraction& interaction;
    juce::File presetFolder;
};
} // namespace p40716_menu
