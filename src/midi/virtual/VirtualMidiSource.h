#pragma once

#include "midi/MidiService.h"

namespace midi
{
// A source of the virtual MIDI service: what its far end sends arrives, packet by packet,
// at every input port connected to it.
class VirtualMidiSource
{
public:
    explicit VirtualMidiSource(const juce::String& name);
    virtual ~VirtualMidiSource() = default;

    const juce::String& getName() const { return name; }

    // Delivers one packet to every connected input port, on the calling thread. Packets
    // from several threads are delivered one at a time.
    void sendPacket(const juce::uint8* data, int length);
    int getNumberOfConnections() const;

    void connect(MidiPacketReceiver& receiver);
    // Waits until a delivery in progress on another thread has ended.
    void disconnect(MidiPacketReceiver& receiver);

private:
    const juce::String name;
    mutable juce::CriticalSection lock;
    juce::Array<MidiPacketReceiver*> receivers;
};
} // namespace midi
