/*
 * Splits a program image into its sound bytes and puts such bytes back into an image, gives a
 * sound its ID by hashing those bytes, and counts how many sound bytes two sounds differ in.
 */
#include "collection/p40716/SoundIdentity.h"

#include <cstring>

namespace p40716_collection
{
SoundIdentity::Sound SoundIdentity::soundOf(const p40716_data::ProgramData::Image& image)
{
    Sound sound;
    std::memcpy(sound.data(), image.data() + soundOffset, sound.size());
    return sound;
}

p40716_data::ProgramData::Image SoundIdentity::imageOf(const Sound& sound, const void* head, size_t headBytes)
{
    p40716_data::ProgramData::Image image{};
    // The head is copied only when exactly headSize bytes are given; otherwise those bytes stay 0.
    if (head != nullptr && headBytes == static_cast<size_t>(headSize))
        std::memcpy(image.data(), head, headBytes);
    std::memcpy(image.data() + soundOffset, sound.data(), sound.size());
    return image;
}

juce::uint64 SoundIdentity::hashOf(const void* bytes, size_t size)
{
    constexpr juce::uint64 offsetBasis = 0xcbf29ce484222325ull;
    constexpr juce::uint64 prime = 0x100000001b3ull;
    juce::uint64 hash = offsetBasis;
    const auto* byte = static_cast<const juce::uint8*>(bytes);
    // Each byte is XORed in before the multiply, and unsigned overflow wraps modulo 2^64.
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ byte[i]) * prime;
    return hash;
}

juce::String SoundIdentity::hashText(const void* bytes, size_t size)
{
    // The padding keeps 16 digits when the hash has leading zero digits: 0xabc becomes
    // 0000000000000abc.
    return juce::String::toHexString(static_cast<juce::int64>(hashOf(bytes, size))).paddedLeft('0', 16);
}

juce::String SoundIdentity::idOf(const Sound& sound)
{
    return hashText(sound.data(), sound.size());
}

bool SoundIdentity::isId(const juce::String& text)
{
    // Only lowercase hexadecimal digits pass, so an ID in capitals is rejected.
    return text.length() == 16 && text.containsOnly("0123456789abcdef");
}

int SoundIdentity::differingBytes(const juce::uint8* a, const juce::uint8* b)
{
    // A plain loop over a fixed length: the compiler turns it into vector compares.
    int count = 0;
    for (int i = 0; i < soundSize; ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

bool SoundIdentity::areNearDuplicates(const Sound& a, const Sound& b)
{
    const int count = differingBytes(a, b);
    // Identical sounds (0 differing bytes) are not near duplicates; only 1 to 4 differing bytes
    // count.
    return count >= 1 && count <= nearDuplicateBytes;
}
} // namespace p40716_collection
