#include "app/p40716/command/CommandInteraction.h"

namespace p40716_menu
{
namespace
{
class CancellingInteraction : public CommandInteraction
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
    void quit() override {}
};

CancellingInteraction defaultInteraction;
CommandInteraction* current = &defaultInteraction;
} // namespace

CommandInteraction& CommandInteraction::installed()
{
    return *current;
}

void CommandInteraction::install(CommandInteraction* interaction)
{
    current = interaction != nullptr ? interaction : &defaultInteraction;
}
} // namespace p40716_menu
