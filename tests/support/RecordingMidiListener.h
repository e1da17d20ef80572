#pragma once

#include "midi/CVTRMidi.h"

#include <vector>

namespace testsupport
{
// Records everything the port layer delivers, as byte vectors, in order.
class RecordingMidiListener : public CVTRMidiListener
{
public:
    using Bytes = std::vector<juce::uint8>;

    // One entry per callback: the callback's name, then its bytes.
    struct Event
    {
        juce::String callback;
        Bytes bytes;
        bool operator==(const Event& other) const
        {
            return callback == other.callback && bytes == other.bytes;
        }
    };

    void midiMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override;
    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override;
    void sysExDataReceived(CVTRMidi&, int length, const juce::uint8* data) override;
    void sysExSent(CVTRMidi&, int length) override;
    void midiSetupChanged(CVTRMidi&) override;

    std::vector<Event> getEvents() const;
    // The complete system-exclusive messages, or the short messages, received so far.
    std::vector<Bytes> getSysExMessages() const;
    std::vector<Bytes> getShortMessages() const;
    std::vector<int> getSentLengths() const;
    int getNumSetupChanges() const;
    void clear();

private:
    void add(const char* callback, const juce::uint8* data, int length);

    mutable juce::CriticalSection lock;
    std::vector<Event> events;
    std::vector<int> sentLengths;
    int setupChanges = 0;
};

// The bytes of a memory block, for comparisons in tests.
std::vector<juce::uint8> toBytes(const juce::MemoryBlock& block);
} // namespace testsupport
