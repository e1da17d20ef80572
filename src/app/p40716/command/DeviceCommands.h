#pragma once

#include "app/p40716/command/CommandInteraction.h"

namespace p40716_midi
{
class MidiCommunicationManager;
}

namespace p40716_menu
{
// The commands that exchange data with the device (26 to 32). Each exchange runs under the
// communication manager's runner (the communication dialog in the application); what is
// received is adopted through an undoable transaction only when the exchange succeeded, and
// every command that writes to the device asks first.
class DeviceCommands
{
public:
    DeviceCommands(p40716_midi::MidiCommunicationManager& manager, CommandInteraction& interaction);

    void receiveLibrary();
    void writeLibrary();
    void receiveSelectedPrograms();
    void writeSelectedPrograms();
    // The tuning commands work on the tuning editor's target: a user scale or a user octave.
    void receiveTuning();
    void writeTuning();
    void transmitCurrentTuning();

private:
    p40716_midi::MidiCommunicationManager& manager;
    CommandInteraction& interaction;
};
} // namespace p40716_menu
