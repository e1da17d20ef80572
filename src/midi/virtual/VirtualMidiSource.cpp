/*
 * Fans each packet from a source's far end out to every connected receiver, with one lock guarding
 * the receiver list and delivering packets one at a time.
 */
#include "midi/virtual/VirtualMidiSource.h"

namespace midi
{
VirtualMidiSource::VirtualMidiSource(const juce::String& compositeName) : name(compositeName) {}

void VirtualMidiSource::sendPacket(const juce::uint8* data, int length)
{
    const juce::ScopedLock scope(lock);
    // Holding the lock while delivering is what makes disconnect wait for a delivery in progress.
    for (int i = 0; i < receivers.size(); ++i)
        receivers.getUnchecked(i)->packetReceived(data, length);
}

int VirtualMidiSource::getNumberOfConnections() const
{
    const juce::ScopedLock scope(lock);
    return receivers.size();
}

void VirtualMidiSource::connect(MidiPacketReceiver& receiver)
{
    const juce::ScopedLock scope(lock);
    // Connecting the same receiver twice keeps a single entry, so it still gets each packet once.
    receivers.addIfNotAlreadyThere(&receiver);
}

void VirtualMidiSource::disconnect(MidiPacketReceiver& receiver)
{
    const juce::ScopedLock scope(lock);
    receivers.removeFirstMatchingValue(&receiver);
}
} // namespace midi
