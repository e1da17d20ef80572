#include "ui/command/DialogCommandInteraction.h"

#include "data/p40716/ProgramName.h"
#include "ui/p40716/dialog/AboutComponent.h"
#include "ui/p40716/dialog/PreferencesEditComponent.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/dialog/WriteConfirmation.h"

namespace p40716_menu
{
std::optional<juce::String> DialogCommandInteraction::askProgramName()
{
    p40716_data::ProgramName name;
    if (ProgramNameEditComponent::showDialog(name) != 1)
        return std::nullopt;
    return name.getText();
}

// The tuning dialogs, the preset window and the debug window are not part of this program
// yet: their commands open nothing.
std::optional<int> DialogCommandInteraction::askProgramTuning()
{
    return std::nullopt;
}

void DialogCommandInteraction::showImportTuningWindow() {}

void DialogCommandInteraction::showTuningTemplate() {}

void DialogCommandInteraction::showPresetWindow() {}

void DialogCommandInteraction::showDebugWindow() {}

bool DialogCommandInteraction::confirmWrite()
{
    return p40716_ui::confirmWrite();
}

bool DialogCommandInteraction::editPreferences()
{
    return PreferencesEditComponent::showDialog() != 0;
}

void DialogCommandInteraction::showAbout()
{
    AboutComponent::showDialog();
}

void DialogCommandInteraction::quit()
{
    juce::JUCEApplicationBase::quit();
}
} // namespace p40716_menu
