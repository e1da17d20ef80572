/*
 * Holds an owned copy of MIDI bytes. Every constructor ends in the pointer-and-length one, so a
 * null pointer or a zero length always gives an empty message (null data, length 0). Copies
 * duplicate the bytes and carry the user pointer along.
 */
#include "midi/CVTRMidiMessage.h"

CVTRMidiMessage::CVTRMidiMessage(juce::uint8 byte) : CVTRMidiMessage(&byte, 1) {}

CVTRMidiMessage::CVTRMidiMessage(const juce::uint8* bytes, juce::uint32 newLength)
{
    if (bytes == nullptr || newLength == 0)
        return;
    data.reset(new juce::uint8[newLength]);
    std::memcpy(data.get(), bytes, newLength);
    length = newLength;
}

CVTRMidiMessage::CVTRMidiMessage(const juce::MemoryBlock& bytes)
    : CVTRMidiMessage(static_cast<const juce::uint8*>(bytes.getData()),
                      static_cast<juce::uint32>(bytes.getSize()))
{
}

CVTRMidiMessage::CVTRMidiMessage(const CVTRMidiMessage& other)
    : CVTRMidiMessage(other.data.get(), other.length)
{
    userData = other.userData;
}

CVTRMidiMessage& CVTRMidiMessage::operator=(const CVTRMidiMessage& other)
{
    if (this != &other)
    {
        // The copy is built before anything is swapped, so if allocation throws, this message
        // keeps its old bytes.
        CVTRMidiMessage copy(other);
        std::swap(data, copy.data);
        std::swap(length, copy.length);
        userData = other.userData;
    }
    return *this;
}

juce::uint8 CVTRMidiMessage::operator[](juce::uint32 index) const
{
    jassert(index < length);
    return byteOrZero(index);
}
