/*
 * Records every listener callback under one lock: named events with copied bytes, sent lengths and
 * a count of setup changes. The getters return copies taken under the lock, so a test can read
 * them while callbacks still arrive. clear resets all three records together.
 */
#include "support/RecordingMidiListener.h"

namespace testsupport
{
void RecordingMidiListener::add(const char* callback, const juce::uint8* data, int length)
{
    const juce::ScopedLock scope(lock);
    // Short, sysex and data callbacks all go into one list, so events keep their arrival order
    // across the three kinds.
    events.push_back({callback, Bytes(data, data + length)});
}

void RecordingMidiListener::midiMessageReceived(CVTRMidi&, const CVTRMidiMessage& message)
{
    add("short", message.getData(), static_cast<int>(message.getLength()));
}

void RecordingMidiListener::sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message)
{
    add("sysex", message.getData(), static_cast<int>(message.getLength()));
}

void RecordingMidiListener::sysExDataReceived(CVTRMidi&, int length, const juce::uint8* data)
{
    add("data", data, length);
}

void RecordingMidiListener::sysExSent(CVTRMidi&, int length)
{
    const juce::ScopedLock scope(lock);
    sentLengths.push_back(length);
}

void RecordingMidiListener::midiSetupChanged(CVTRMidi&)
{
    const juce::ScopedLock scope(lock);
    ++setupChanges;
}

std::vector<RecordingMidiListener::Event> RecordingMidiListener::getEvents() const
{
    const juce::ScopedLock scope(lock);
    return events;
}

std::vector<RecordingMidiListener::Bytes> RecordingMidiListener::getSysExMessages() const
{
    std::vector<Bytes> messages;
    // Filters a snapshot from getEvents, so the lock is not held while filtering.
    for (const auto& event : getEvents())
        if (event.callback == "sysex")
            messages.push_back(event.bytes);
    return messages;
}

std::vector<RecordingMidiListener::Bytes> RecordingMidiListener::getShortMessages() const
{
    std::vector<Bytes> messages;
    for (const auto& event : getEvents())
        if (event.callback == "short")
            messages.push_back(event.bytes);
    return messages;
}

std::vector<int> RecordingMidiListener::getSentLengths() const
{
    const juce::ScopedLock scope(lock);
    return sentLengths;
}

int RecordingMidiListener::getNumSetupChanges() const
{
    const juce::ScopedLock scope(lock);
    return setupChanges;
}

void RecordingMidiListener::clear()
{
    const juce::ScopedLock scope(lock);
    events.clear();
    sentLengths.clear();
    setupChanges = 0;
}

// Copies the block's contents into a vector, which compares element by element in test
// expectations; an empty block gives an empty vector.
std::vector<juce::uint8> toBytes(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*>(block.getData());
    return std::vector<juce::uint8>(data, data + block.getSize());
}
} // namespace testsupport
