#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace midi
{
// Receives the packets of one input port, on a thread of the MIDI service. Packets of
// one port arrive one at a time, in order.
class MidiPacketReceiver
{
public:
    virtual ~MidiPacketReceiver() = default;
    virtual void packetReceived(const juce::uint8* data, int length) = 0;
};

// Hears that devices were added or removed.
class MidiSetupListener
{
public:
    virtual ~MidiSetupListener() = default;
    virtual void midiSetupChanged() = 0;
};

// An input port of a client. Destroying it disconnects it; once the destructor has
// returned, its receiver is not called again.
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    // Connects the port to source `index`; false when that fails.
    virtual bool connectSource(int index) = 0;
};

// An output port of a client, aimed at one destination.
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    // Sends one packet of short-message bytes immediately.
    virtual void sendPacket(const juce::uint8* data, int length) = 0;
    // Sends a system-exclusive message asynchronously. `completed` runs exactly once, on
    // any thread (possibly before this returns), after the last byte went out.
    virtual void sendSysEx(const juce::uint8* data, int length, std::function<void()> completed) = 0;
};

// A client of the MIDI service: the owner of ports.
class MidiClient
{
public:
    virtual ~MidiClient() = default;
    // Null when the port cannot be created.
    virtual std::unique_ptr<MidiInputPort> createInputPort(const juce::String& portName,
                                                           MidiPacketReceiver& receiver) = 0;
    // Null when the port cannot be created or the destination index is not valid.
    virtual std::unique_ptr<MidiOutputPort> createOutputPort(const juce::String& portName,
                                                             int destinationIndex) = 0;
};

// The MIDI service of the system: sources and destinations addressed by index, in one
// order that every user of the service shares. Names are composite: the name of the
// device that owns the endpoint, " - ", the endpoint's own name.
class MidiService
{
public:
    virtual ~MidiService() = default;

    // Null when the service refuses (for instance when the system has no MIDI service).
    virtual std::unique_ptr<MidiClient> createClient(const juce::String& name,
                                                     MidiSetupListener* listener) = 0;

    virtual int getNumberOfSources() = 0;
    virtual int getNumberOfDestinations() = 0;
    // Empty for an index that names no endpoint.
    virtual juce::String getSourceName(int index) = 0;
    virtual juce::String getDestinationName(int index) = 0;
};
} // namespace midi
