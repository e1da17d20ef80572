#pragma once

#include "midi/virtual/VirtualMidiFarEnd.h"

namespace midi
{
// A destination of the virtual MIDI service: what the program sends on it goes to the
// far end attached to it, or is lost when none is.
class VirtualMidiDestination
{
public:
    explicit VirtualMidiDestination(const juce::String& name);
    virtual ~VirtualMidiDestination() = default;

    const juce::String& getName() const { return name; }

    void deliver(const juce::uint8* data, int length, std::function<void()> sent);

    void attach(VirtualMidiFarEnd& farEnd);
    // Waits until a delivery in progress on another thread has ended.
    void detach(VirtualMidiFarEnd& farEnd);

private:
    const juce::String name;
    // Deliveries share the lock, so that a far end may answer at once on the sending
    // thread while another thread delivers too; detaching takes it alone.
    juce::ReadWriteLock lock;
    VirtualMidiFarEnd* farEnd = nullptr;
};
} // namespace midi
