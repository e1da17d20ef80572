#pragma once

#include "app/p40716/command/CommandInteraction.h"

namespace p40716_menu
{
// The commands' dialogs and windows as the application shows them.
class DialogCommandInteraction : public CommandInteraction
{
public:
    std::optional<juce::String> askProgramName() override;
    std::optional<int> askProgramTuning() override;
    bool confirmWrite() override;
    bool editPreferences() override;
    void showAbout() override;
    void showImportTuningWindow() override;
    void showTuningTemplate() override;
    void showPresetWindow() override;
    void showDebugWindow() override;
    bool confirmUninstallPresets(const juce::File& presetFolder, int numPresetFiles) override;
    void showComparison(const p40716_data::LibraryComparison& comparison,
                        const p40716_data::LibraryData& document,
                        const p40716_data::LibraryData& device) override;
    std::optional<juce::File> chooseBackup(const juce::File& backupFolder) override;
    // Asks the installed collection feed for the place's history and shows it as it arrives.
    std::optional<p40716_data::ProgramData> choosePlaceVersion(int programIndex) override;
    void showCollectionWindow() override;
    void addToCollection() override;
    void quit() override;
};
} // namespace p40716_menu
