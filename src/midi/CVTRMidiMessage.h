#pragma once

#include <juce_core/juce_core.h>

// One MIDI message as an owned copy of its bytes.
class CVTRMidiMessage
{
public:
    CVTRMidiMessage() = default;
    explicit CVTRMidiMessage(juce::uint8 byte);
    CVTRMidiMessage(const juce::uint8* bytes, juce::uint32 length);
    explicit CVTRMidiMessage(const juce::MemoryBlock& bytes);
    CVTRMidiMessage(const CVTRMidiMessage& other);
    CVTRMidiMessage& operator=(const CVTRMidiMessage& other);
    virtual ~CVTRMidiMessage() = default;

    juce::uint32 getLength() const { return length; }
    const juce::uint8* getData() const { return data.get(); }

    juce::uint8 getStatus() const { return byteOrZero(0); }
    juce::uint8 getData1() const { return byteOrZero(1); }
    juce::uint8 getData2() const { return byteOrZero(2); }
    bool isSysEx() const { return length >= 1 && data[0] == 0xF0; }

    // Byte at index; an index past the end is a programming error and reads as 0.
    juce::uint8 operator[](juce::uint32 index) const;

    // Carried along and copied, never interpreted.
    void* getUserData() const { return userData; }
    void setUserData(void* newUserData) { userData = newUserData; }

private:
    juce::uint8 byteOrZero(juce::uint32 index) const { return index < length ? data[index] : 0; }

    std::unique_ptr<juce::uint8[]> data;
    juce::uint32 length = 0;
    void* userData = nullptr;
};
