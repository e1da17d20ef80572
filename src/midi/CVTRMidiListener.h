#pragma once

#include "midi/CVTRMidiMessage.h"

class CVTRMidi;

// Receives what the port layer delivers. Callbacks run on the MIDI service's threads
// under the port layer's listener lock and must not block.
class CVTRMidiListener
{
public:
    virtual ~CVTRMidiListener() = default;
    // A short message, or a real-time byte that arrived inside a system-exclusive message.
    virtual void midiMessageReceived(CVTRMidi&, const CVTRMidiMessage&) {}
    // One complete system-exclusive message, from 0xF0 to 0xF7.
    virtual void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage&) {}
    // The raw system-exclusive bytes that arrived in one packet.
    virtual void sysExDataReceived(CVTRMidi&, int length, const juce::uint8* data) {}
    // An asynchronous system-exclusive send of that many bytes has completed.
    virtual void sysExSent(CVTRMidi&, int length) {}
    // Devices were added or removed.
    virtual void midiSetupChanged(CVTRMidi&) {}
};
