#pragma once

#include "midi/MidiService.h"
#include "midi/virtual/VirtualMidiDestination.h"
#include "midi/virtual/VirtualMidiSource.h"

namespace midi
{
// An in-process MIDI service: sources and destinations made by the program itself, each
// played by a far end such as the virtual device. Indexes follow the order of creation.
class VirtualMidiService : public MidiService
{
public:
    VirtualMidiService() = default;
    ~VirtualMidiService() override;

    VirtualMidiSource& addSource(const juce::String& compositeName);
    VirtualMidiDestination& addDestination(const juce::String& compositeName);
    // An endpoint that goes away, as when its interface is unplugged: it leaves the list (the
    // indexes after it move down) but lives on with the service, so that a port still connected
    // to it stays valid; it carries nothing new. A device that comes back gets new endpoints,
    // which the old connections never reach.
    void removeSource(VirtualMidiSource& source);
    void removeDestination(VirtualMidiDestination& destination);

    VirtualMidiSource* getSource(int index);
    VirtualMidiDestination* getDestination(int index);

    std::unique_ptr<MidiClient> createClient(const juce::String& name, MidiSetupListener* listener) override;
    int getNumberOfSources() override;
    int getNumberOfDestinations() override;
    juce::String getSourceName(int index) override;
    juce::String getDestinationName(int index) override;

private:
    class Client;

    void addClient(Client* client);
    void removeClient(Client* client);
    void notifySetupChanged();

    juce::CriticalSection lock;
    juce::OwnedArray<VirtualMidiSource> sources;
    juce::OwnedArray<VirtualMidiDestination> destinations;
    juce::OwnedArray<VirtualMidiSource> removedSources;
    juce::OwnedArray<VirtualMidiDestination> removedDestinations;
    juce::Array<Client*> clients;
};
} // namespace midi
