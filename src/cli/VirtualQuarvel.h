#pragma once

#include "midi/p40716/VirtualQuarvelService.h"

namespace cli
{
// The built-in virtual quarvel behind --virtual-device: one port pair of an in-process MIDI
// service, running in real time. Its memory can start from a library file and be saved back
// to it, so that several invocations of the tool see one device.
class VirtualQuarvel
{
public:
    midi::MidiService& getService() { return service; }

    // Fills the memory from a library file; a file that does not exist yet leaves the
    // initial memory. A read error code.
    int load(const juce::File& state);
    // Saves the programs, user scales and user octaves (the device keeps no texts) as a
    // library file. A write error code.
    int save(const juce::File& state) const;

    // Makes the device misbehave in one of the ways faultNames lists; false for another name.
    bool applyFault(const juce::String& name);
    static juce::StringArray faultNames();
    // One of faultNames, a flaky link with its seed and rate among them.
    static bool isFaultName(const juce::String& name);

private:
    p40716_midi::VirtualQuarvelDevice& device() { return service.getDevice(); }
    const p40716_midi::VirtualQuarvelDevice& device() const { return service.getDevice(); }

    p40716_midi::VirtualQuarvelService service;
};
} // namespace cli
