#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"
#include "midi/p40716/process/DeviceExchangeProcess.h"

namespace p40716_midi
{
class WriteBackupKeeper;

// What guards a write: a keeper of the backup (none for no backup) and whether to read back
// and compare what was written.
struct WriteGuards
{
    WriteBackupKeeper* backup = nullptr;
    bool verify = false;
};

// A write of some places of the device's memory (everything, programs, one user scale or one
// user octave) in one exchange: first, with a backup keeper, it receives what the write will
// overwrite and hands it to the keeper (a failure there writes nothing: BackupFailed); then it
// writes; then, when asked to verify, it reads the places back and compares them byte for
// byte with what was written (a difference: VerifyFailed, the detail naming the first items; a
// read-back that fails or is cancelled: VerifyReadBackFailed, the detail saying why).
class GuardedWriteProcess : public DeviceExchangeProcess
{
public:
    // How many differing items a verify failure names at most.
    static constexpr int maxNamedItems = 3;

    GuardedWriteProcess(midi::MidiDeviceManager& manager, p40716_data::DeviceMemoryItems items,
                        const p40716_data::LibraryData& source, WriteGuards guards);

    // After a verify failure: the differing items, as the detail names them.
    const juce::StringArray& getDifferingItems() const { return differingItems; }

private:
    midi::MidiCommunicationError executeSteps(int channel) override;
    midi::MidiCommunicationError receiveBackup(int channel);
    midi::MidiCommunicationError write(int channel);
    midi::MidiCommunicationError verify(int channel);

    const p40716_data::DeviceMemoryItems items;
    // A copy: the transfer loops take a library they may fill, and the source stays untouched.
    p40716_data::LibraryData written;
    const WriteGuards guards;
    juce::StringArray differingItems;
};

// "Program 12", "User scale 3", "User octave 1" (numbers from 1), localized.
juce::String memoryItemText(p40716_data::DeviceMemoryItems::Kind kind, int index);
} // namespace p40716_midi
