/*
 * Implements the in-process MIDI service: it owns the source and destination endpoints, hands out
 * ports that point at them, and tells every registered client when the endpoint lists change.
 * Input ports connect their receiver to a source chosen by index and disconnect it on destruction.
 * Output ports pass every send to a destination, with the SysEx completion forwarded as the far
 * end's sent callback. Removed endpoints move to separate owned arrays, so ports still pointing at
 * them stay valid until the service goes. One critical section guards the lists and the client
 * registry.
 */
#include "midi/virtual/VirtualMidiService.h"

namespace midi
{
namespace
{
class VirtualInputPort : public MidiInputPort
{
public:
    VirtualInputPort(VirtualMidiService& serviceToUse, MidiPacketReceiver& receiverToUse)
        : service(serviceToUse), receiver(receiverToUse)
    {
    }

    ~VirtualInputPort() override
    {
        // Disconnecting here keeps the source from calling a receiver whose port is gone.
        if (source != nullptr)
            source->disconnect(receiver);
    }

    bool connectSource(int index) override
    {
        // A port connects only once; a second call fails and leaves the first connection as it
        // was.
        if (source != nullptr)
            return false;
        source = service.getSource(index);
        // An index outside the current list gives null from the OwnedArray, so the call fails with
        // no connection made.
        if (source == nullptr)
            return false;
        source->connect(receiver);
        return true;
    }

private:
    VirtualMidiService& service;
    MidiPacketReceiver& receiver;
    // May keep pointing at a removed source, which the service keeps alive.
    VirtualMidiSource* source = nullptr;
};

class VirtualOutputPort : public MidiOutputPort
{
public:
    explicit VirtualOutputPort(VirtualMidiDestination& destinationToUse) : destination(destinationToUse) {}

    void sendPacket(const juce::uint8* data, int length) override
    {
        // Short messages pass no sent callback, which the far end expects for them.
        destination.deliver(data, length, nullptr);
    }

    void sendSysEx(const juce::uint8* data, int length, std::function<void()> completed) override
    {
        // The completion runs when the far end reports the last byte gone, which may be before
        // deliver returns.
        destination.deliver(data, length, std::move(completed));
    }

private:
    VirtualMidiDestination& destination;
};
} // namespace

// Registers itself with the service for setup-change notices for its whole life, so the service
// must outlive every client.
class VirtualMidiService::Client : public MidiClient
{
public:
    Client(VirtualMidiService& serviceToUse, MidiSetupListener* listenerToUse)
        : service(serviceToUse), listener(listenerToUse)
    {
        service.addClient(this);
    }

    // Unregisters so no notice reaches a destroyed client.
    ~Client() override { service.removeClient(this); }

    std::unique_ptr<MidiInputPort> createInputPort(const juce::String&, MidiPacketReceiver& receiver) override
    {
        return std::make_unique<VirtualInputPort>(service, receiver);
    }

    std::unique_ptr<MidiOutputPort> createOutputPort(const juce::String&, int destinationIndex) override
    {
        // An unknown index gives null and no port.
        if (auto* destination = service.getDestination(destinationIndex))
            return std::make_unique<VirtualOutputPort>(*destination);
        return nullptr;
    }

    void setupChanged()
    {
        // With no listener, this client simply ignores setup changes.
        if (listener != nullptr)
            listener->midiSetupChanged();
    }

private:
    VirtualMidiService& service;
    MidiSetupListener* listener;
};

VirtualMidiService::~VirtualMidiService()
{
    // Clients and their ports must be gone before the endpoints they point at.
    jassert(clients.isEmpty());
}

VirtualMidiSource& VirtualMidiService::addSource(const juce::String& compositeName)
{
    VirtualMidiSource* source = nullptr;
    {
        const juce::ScopedLock scope(lock);
        // add returns the stored pointer, kept so it can be returned after the lock is released.
        source = sources.add(std::make_unique<VirtualMidiSource>(compositeName));
    }
    // Clients are told only after the endpoint is in the list, so a listener that reads the list
    // sees it.
    notifySetupChanged();
    return *source;
}

VirtualMidiDestination& VirtualMidiService::addDestination(const juce::String& compositeName)
{
    VirtualMidiDestination* destination = nullptr;
    {
        const juce::ScopedLock scope(lock);
        destination = destinations.add(std::make_unique<VirtualMidiDestination>(compositeName));
    }
    notifySetupChanged();
    return *destination;
}

void VirtualMidiService::removeSource(VirtualMidiSource& source)
{
    {
        const juce::ScopedLock scope(lock);
        // A source that was already removed or never added is ignored, with no notice sent.
        if (!sources.contains(&source))
            return;
        // Passing false keeps the object alive; removedSources then owns it, so connected ports
        // keep a valid pointer while every later source's index drops by one.
        sources.removeObject(&source, false);
        removedSources.add(&source);
    }
    notifySetupChanged();
}

void VirtualMidiService::removeDestination(VirtualMidiDestination& destination)
{
    {
        const juce::ScopedLock scope(lock);
        // As with sources, an unknown or already removed destination is ignored.
        if (!destinations.contains(&destination))
            return;
        destinations.removeObject(&destination, false);
        removedDestinations.add(&destination);
    }
    notifySetupChanged();
}

VirtualMidiSource* VirtualMidiService::getSource(int index)
{
    const juce::ScopedLock scope(lock);
    // Out-of-range indexes give null.
    return sources[index];
}

VirtualMidiDestination* VirtualMidiService::getDestination(int index)
{
    const juce::ScopedLock scope(lock);
    return destinations[index];
}

std::unique_ptr<MidiClient> VirtualMidiService::createClient(const juce::String&, MidiSetupListener* listener)
{
    // The name is not used.
    return std::make_unique<Client>(*this, listener);
}

int VirtualMidiService::getNumberOfSources()
{
    const juce::ScopedLock scope(lock);
    return sources.size();
}

int VirtualMidiService::getNumberOfDestinations()
{
    const juce::ScopedLock scope(lock);
    return destinations.size();
}

juce::String VirtualMidiService::getSourceName(int index)
{
    const juce::ScopedLock scope(lock);
    auto* source = sources[index];
    // An unknown index gives an empty name.
    return source != nullptr ? source->getName() : juce::String();
}

juce::String VirtualMidiService::getDestinationName(int index)
{
    const juce::ScopedLock scope(lock);
    auto* destination = destinations[index];
    return destination != nullptr ? destination->getName() : juce::String();
}

void VirtualMidiService::addClient(Client* client)
{
    const juce::ScopedLock scope(lock);
    clients.add(client);
}

void VirtualMidiService::removeClient(Client* client)
{
    const juce::ScopedLock scope(lock);
    clients.removeFirstMatchingValue(client);
}

void VirtualMidiService::notifySetupChanged()
{
    const juce::ScopedLock scope(lock);
    // The lock stays held while listeners run; juce::CriticalSection is re-entrant, so a listener
    // may query the service on the same thread.
    for (auto* client : clients)
        client->setupChanged();
}
} // namespace midi
