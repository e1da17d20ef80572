#pragma once

#include "cli/VirtualQuarvel.h"
#include "midi/discovery/MidiDeviceManager.h"

#include <memory>

namespace cli
{
// The MIDI side of one device command: the platform's MIDI service or the virtual quarvel's,
// and the device manager on it, whose ports are those the user named or those where the
// device search found a quarvel.
class DeviceConnection
{
public:
    explicit DeviceConnection(bool useVirtualDevice);

    // Null unless the virtual device is used.
    VirtualQuarvel* getVirtualQuarvel() { return virtualQuarvel.get(); }
    midi::MidiService& getService();
    midi::MidiDeviceManager& getDeviceManager() { return *deviceManager; }

    // Named ports are taken as they are (whether they open shows when the exchange starts).
    // Without names the device search runs; false when it found no quarvel.
    bool choosePorts(const juce::String& inputName, const juce::String& outputName);

private:
    std::unique_ptr<VirtualQuarvel> virtualQuarvel;
    std::unique_ptr<midi::MidiService> platformService;
    // Declared last: it goes before the service it uses.
    std::unique_ptr<midi::MidiDeviceManager> deviceManager;
};
} // namespace cli
