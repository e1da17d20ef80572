#pragma once

#include "data/p40716/ProgramData.h"

#include <array>

namespace p40716_collection
{
// What makes two programs the same sound: their images agree from byte 16 to the end. The
// name (bytes 4 to 15) and the four bytes before it are not sound, and neither are the
// programmer and comment texts.
struct SoundIdentity
{
    static constexpr int soundOffset = 16;
    static constexpr int soundSize = p40716_data::ProgramData::imageSize - soundOffset;
    // Sounds that differ in this many sound bytes or fewer (but at least one) are near duplicates.
    static constexpr int nearDuplicateBytes = 4;
    // The bytes before the sound: what an occurrence keeps of its image besides the sound.
    static constexpr int headSize = soundOffset;

    using Sound = std::array<juce::uint8, soundSize>;

    static Sound soundOf(const p40716_data::ProgramData::Image& image);
    // The image of a sound under the head (the first 16 bytes) of one of its occurrences;
    // a head of another size leaves those bytes 0.
    static p40716_data::ProgramData::Image imageOf(const Sound& sound, const void* head, size_t headBytes);

    // The sound's stable ID: the 64-bit FNV-1a hash of its bytes as 16 hexadecimal digits.
    static juce::String idOf(const Sound& sound);
    // FNV-1a, 64 bits: a fixed, well-known function, so that IDs and file hashes never change
    // between versions of the program.
    static juce::uint64 hashOf(const void* bytes, size_t size);
    static juce::String hashText(const void* bytes, size_t size);
    static bool isId(const juce::String& text);

    // How many sound bytes differ.
    static int differingBytes(const juce::uint8* a, const juce::uint8* b);
    static int differingBytes(const Sound& a, const Sound& b) { return differingBytes(a.data(), b.data()); }
    static bool areNearDuplicates(const Sound& a, const Sound& b);
};
} // namespace p40716_collection
