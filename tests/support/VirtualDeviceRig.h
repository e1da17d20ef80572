#pragma once

#include "midi/CVTRMidi.h"
#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/FakeMidiClock.h"
#include "support/RecordingMidiListener.h"

namespace testsupport
{
// A virtual quarvel on the first port pair of a virtual MIDI service, and the program's
// port layer with a client and both ports open on that pair, recording what it receives.
// The port layer's send waits run on a fake clock that jumps, so no test waits for real.
class VirtualDeviceRig
{
public:
    static constexpr const char* kSourceName = "quarvel - MIDI OUT";
    static constexpr const char* kDestinationName = "quarvel - MIDI IN";

    explicit VirtualDeviceRig(midi::Scheduler& scheduler);
    ~VirtualDeviceRig();

    // Sends one complete message from the program to the device.
    void send(const juce::MemoryBlock& message);

    midi::VirtualMidiService service;
    FakeMidiClock clock;
    RecordingMidiListener listener;
    std::unique_ptr<p40716_midi::VirtualQuarvelDevice> device;
    std::unique_ptr<CVTRMidi> midi;
};
} // namespace testsupport
