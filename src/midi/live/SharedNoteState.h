#pragma once

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>

namespace midi
{
// The notes held on the device, process-wide. A MIDI thread writes note events into the
// ring and the message thread applies them to the held flags. The ring has one writer and
// one reader, each moving its own index after touching the entry; it has no full check, so
// 512 unread events are lost when the writer laps the reader.
struct SharedNoteState
{
    static constexpr int ringSize = 512;
    static constexpr juce::uint16 noteOn = 0x9000;
    static constexpr juce::uint16 noteOff = 0x8000;

    static SharedNoteState& get();

    void resetRing();
    // Writer side (a MIDI thread).
    void pushEvent(juce::uint16 event);
    // Reader side (the message thread): false when the ring is empty.
    bool popEvent(juce::uint16& event);

    std::array<std::atomic<juce::uint16>, ringSize> noteEventRing{};
    std::atomic<juce::uint16> readIndex{0};
    std::atomic<juce::uint16> writeIndex{0};

    // Message thread only.
    std::array<bool, 128> heldNotes{};
    std::array<bool, 12> heldPitchClasses{};
};
} // namespace midi
