/*
 * Passes the bytes sent on a destination to its attached far end under a shared read lock, while
 * attach and detach change the far end under the write lock.
 */
#include "midi/virtual/VirtualMidiDestination.h"

namespace midi
{
VirtualMidiDestination::VirtualMidiDestination(const juce::String& compositeName) : name(compositeName) {}

void VirtualMidiDestination::deliver(const juce::uint8* data, int length, std::function<void()> sent)
{
    {
        const juce::ScopedReadLock scope(lock);
        if (farEnd != nullptr)
        {
            // sent is moved to the far end, which must run it once; returning here keeps it from
            // running a second time.
            farEnd->receiveFromHost(data, length, std::move(sent));
            return;
        }
    }
    // Nobody listens: the bytes are lost, and they went out at once.
    if (sent)
        sent();
}

void VirtualMidiDestination::attach(VirtualMidiFarEnd& newFarEnd)
{
    const juce::ScopedWriteLock scope(lock);
    jassert(farEnd == nullptr);
    // Only one far end at a time: attaching a second without detaching the first trips the
    // assertion in debug builds.
    farEnd = &newFarEnd;
}

void VirtualMidiDestination::detach(VirtualMidiFarEnd& oldFarEnd)
{
    const juce::ScopedWriteLock scope(lock);
    // Detaching a far end that is not the current one is ignored, so a late detach cannot drop a
    // newer far end.
    if (farEnd == &oldFarEnd)
        farEnd = nullptr;
}
} // namespace midi
