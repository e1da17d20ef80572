#pragma once

#include "data/p40716/ProgramData.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace p40716_data
{
class LibraryData;
struct LibraryComparison;
} // namespace p40716_data

namespace p40716_menu
{
// What the commands need from the user and from the windows: the dialogs they show and the
// secondary windows they open. The user interface installs its implementation at start; until
// then every question is answered with Cancel and nothing is opened.
class CommandInteraction
{
public:
    virtual ~CommandInteraction() = default;

    // The rename dialog; the typed name when confirmed.
    virtual std::optional<juce::String> askProgramName() = 0;
    // The program tuning dialog; the chosen tuning index (0...31) when confirmed.
    virtual std::optional<int> askProgramTuning() = 0;
    // The warning before data is written to the device; true to go on. Shows nothing and
    // answers true when the user turned the warning off.
    virtual bool confirmWrite() = 0;
    // The preferences dialog; true when confirmed (the settings are then stored).
    virtual bool editPreferences() = 0;
    virtual void showAbout() = 0;
    virtual void showImportTuningWindow() = 0;
    virtual void showTuningTemplate() = 0;
    // Brings the preset window to the front, showing it first when it is not shown.
    virtual void showPresetWindow() = 0;
    virtual void showDebugWindow() = 0;
    // Brings the sound collection's window to the front, opening it first when it is not open.
    virtual void showCollectionWindow() {}
    // Asks for files and folders and adds them in the sound collection's window.
    virtual void addToCollection() {}
    // The question before every installed preset is deleted: names the preset folder and how
    // many preset files it holds; true to go on.
    virtual bool confirmUninstallPresets(const juce::File& presetFolder, int numPresetFiles) = 0;
    // The window that lists how the device's memory differs from the document.
    virtual void showComparison(const p40716_data::LibraryComparison& comparison,
                                const p40716_data::LibraryData& document,
                                const p40716_data::LibraryData& device) = 0;
    // The list of the newest backups; the one chosen, or none.
    virtual std::optional<juce::File> chooseBackup(const juce::File& backupFolder) = 0;
    // What the synth's place held at each receive the sound collection knows of; the version
    // chosen to be put back, or none.
    virtual std::optional<p40716_data::ProgramData> choosePlaceVersion(int programIndex)
    {
        juce::ignoreUnused(programIndex);
        return std::nullopt;
    }
    // Asks the framework to end the program.
    virtual void quit() = 0;

    static CommandInteraction& installed();
    // nullptr goes back to the answer-Cancel default. The caller keeps ownership.
    static void install(CommandInteraction* interaction);
};

// The default: every question is answered with Cancel and nothing is opened.
class CancellingCommandInteraction : public CommandInteraction
{
public:
    std::optional<juce::String> askProgramName() override { return std::nullopt; }
    std::optional<int> askProgramTuning() override { return std::nullopt; }
    bool confirmWrite() override { return false; }
    bool editPreferences() override { return false; }
    void showAbout() override {}
    void showImportTuningWindow() override {}
    void showTuningTemplate() override {}
    void showPresetWindow() override {}
    void showDebugWindow() override {}
    bool confirmUninstallPresets(const juce::File&, int) override { return false; }
    void showComparison(const p40716_data::LibraryComparison&, const p40716_data::LibraryData&,
                        const p40716_data::LibraryData&) override
    {
    }
    std::optional<juce::File> chooseBackup(const juce::File&) override { return std::nullopt; }
    void quit() override {}
};
} // namespace p40716_menu
