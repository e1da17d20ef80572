/*
 * Keeps the note state in one function-local static and moves events through its ring: the writer
 * stores the entry, then publishes it by advancing writeIndex with release order; the reader loads
 * writeIndex with acquire order, so the entry it then reads is complete.
 */
#include "midi/live/SharedNoteState.h"

namespace midi
{
namespace
{
juce::uint16 nextIndex(juce::uint16 index)
{
    // Wraps 511 back to 0; equal indices mean empty.
    return static_cast<juce::uint16>((index + 1) % SharedNoteState::ringSize);
}
} // namespace

SharedNoteState& SharedNoteState::get()
{
    static SharedNoteState state;
    return state;
}

void SharedNoteState::resetRing()
{
    readIndex.store(0);
    writeIndex.store(0);
}

void SharedNoteState::pushEvent(juce::uint16 event)
{
    const auto index = writeIndex.load(std::memory_order_relaxed);
    noteEventRing[index].store(event, std::memory_order_relaxed);
    // The entry is stored before the index that publishes it moves.
    writeIndex.store(nextIndex(index), std::memory_order_release);
}

bool SharedNoteState::popEvent(juce::uint16& event)
{
    const auto index = readIndex.load(std::memory_order_relaxed);
    if (index == writeIndex.load(std::memory_order_acquire))
        return false;
    event = noteEventRing[index].load(std::memory_order_relaxed);
    readIndex.store(nextIndex(index), std::memory_order_release);
    return true;
}
} // namespace midi
