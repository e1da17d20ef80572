#pragma once

#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "data/p40716/DeviceMemoryItems.h"

namespace p40716_midi
{
class MidiCommunicationManager;
}

namespace p40716_menu
{
// The commands that exchange data with the device (26 to 32 and the comparison). Each exchange
// runs under the communication manager's runner (the communication dialog in the application);
// what is received is adopted through an undoable transaction only when the exchange
// succeeded, and every command that writes to the device asks first. A write keeps a backup
// of what it overwrites in "Backups" beside the settings file and reads back what it wrote, as
// the preferences say. Every exchange leaves its line in the exchange status.
class DeviceCommands
{
public:
    DeviceCommands(p40716_midi::MidiCommunicationManager& manager, CommandInteraction& interaction,
                   p40716_preferences::PreferencesData& preferences =
                       *p40716_preferences::PreferencesData::getInstance());

    // Asks first, as Open does, when the library holds unsaved edits.
    void receiveLibrary();
    void writeLibrary();
    void receiveSelectedPrograms();
    void writeSelectedPrograms();
    // The tuning commands work on the tuning editor's target: a user scale or a user octave.
    void receiveTuning();
    void writeTuning();
    void transmitCurrentTuning();
    // Receives the device's memory into a library of its own (the document is not touched)
    // and shows how it differs from the document.
    void compareWithDevice();

    // Where the backups of the writes go: "Backups" in the settings folder.
    static juce::File backupFolder(const p40716_preferences::PreferencesData& preferences);

private:
    void write(p40716_data::DeviceMemoryItems items);
    void reportReceived(bool succeeded, const p40716_data::DeviceMemoryItems& items);
    void reportFailure(const juce::Array<juce::File>& backupFiles = {});

    p40716_midi::MidiCommunicationManager& manager;
    CommandInteraction& interaction;
    p40716_preferences::PreferencesData& preferences;
};
} // namespace p40716_menu
