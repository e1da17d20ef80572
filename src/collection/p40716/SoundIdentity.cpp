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
    if (head != nullptr && headBytes == static_cast<size_t>(headSize))
        std::memcpy(image.data(), head, headBytes);
    std::memcpy(image.data() + soundOffset, sound.data(), sound.size());
    return image;
}

juce::String SoundIdentity::idOf(const Sound& sound)
{
    return juce::SHA256(sound.data(), sound.size()).toHexString().substring(0, 16);
}

bool SoundIdentity::isId(const juce::String& text)
{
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
    return count >= 1 && count <= nearDuplicateBytes;
}
} // namespace p40716_collection
