#include "app/p40716/command/DeviceCommands.h"

#include "app/DataChangeBroadcaster.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/command/SelectedPrograms.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"

namespace p40716_menu
{
namespace
{
p40716_data::LibraryData& editedLibrary()
{
    return p40716_data::DataCenter::getInstance()->library();
}

constexpr int succeeded = 0;
} // namespace

DeviceCommands::DeviceCommands(p40716_midi::MidiCommunicationManager& managerToUse,
                               CommandInteraction& interactionToUse)
    : manager(managerToUse), interaction(interactionToUse)
{
}

void DeviceCommands::receiveLibrary()
{
    p40716_data::LibraryData received;
    if (manager.receiveLibrary(received) != succeeded)
        return;
    p40716_application::receiveLibrary(received);
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void DeviceCommands::writeLibrary()
{
    if (interaction.confirmWrite())
        manager.writeLibrary(editedLibrary());
}

void DeviceCommands::receiveSelectedPrograms()
{
    const auto numbers = selectedProgramNumbers();
    if (numbers.empty())
        return;

    p40716_data::LibraryData received;
    if (manager.receiveSelectedPrograms(numbers, received) != succeeded)
        return;

    std::vector<p40716_application::ProgramPlacement> placements;
    for (const auto number : numbers)
        placements.push_back({number, received.program(number)});
    p40716_application::writePrograms(p40716_application::ProgramWrite::receiveSelectedPrograms, placements);
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void DeviceCommands::writeSelectedPrograms()
{
    const auto numbers = selectedProgramNumbers();
    if (!numbers.empty() && interaction.confirmWrite())
        manager.writeSelectedPrograms(numbers, editedLibrary());
}

void DeviceCommands::receiveTuning()
{
    const auto& target = ui::tuningEditorState;
    if (target.isScaleTarget())
    {
        p40716_data::TuneScaleData received;
        if (manager.receiveTuneScale(target.scaleIndex(), received) == succeeded)
            p40716_application::receiveTuneScale(target.scaleIndex(), received);
    }
    else
    {
        p40716_data::TuneOctData received;
        if (manager.receiveTuneOct(target.octaveIndex(), received) == succeeded)
            p40716_application::receiveTuneOct(target.octaveIndex(), received);
    }
}

void DeviceCommands::writeTuning()
{
    if (!interaction.confirmWrite())
        return;
    const auto& target = ui::tuningEditorState;
    if (target.isScaleTarget())
        manager.transmitTuneScale(target.scaleIndex(), editedLibrary().scale(target.scaleIndex()));
    else
        manager.transmitTuneOct(target.octaveIndex(), editedLibrary().octave(target.octaveIndex()));
}

void DeviceCommands::transmitCurrentTuning()
{
    if (!interaction.confirmWrite())
        return;
    const auto& target = ui::tuningEditorState;
    const auto& factory = manager.getFactory();
    if (target.isScaleTarget())
        manager.runProcess(
            *factory.createTransmitCurrentTuneScaleProcess(editedLibrary().scale(target.scaleIndex())));
    else
        manager.runProcess(
            *factory.createTransmitCurrentTuneOctProcess(editedLibrary().octave(target.octaveIndex())));
}
} // namespace p40716_menu
