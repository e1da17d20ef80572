#pragma once

#include <juce_core/juce_core.h>

namespace data
{
// The fields of one 32-byte header of a serialized container. On disk, little-endian:
// tag (8 bytes, 0-padded), header length (16 bits, 32), data length (32), three reserved
// values (16 each), count (32), reserved (32), then FF filler up to 32 bytes.
struct SerializedDataHeader
{
    static constexpr int headerLength = 32;
    static constexpr int tagLength = 8;

    juce::String tag;
    int dataLength = 0;
    juce::uint16 reserved1 = 0;
    juce::uint16 reserved2 = 0;
    juce::uint16 reserved3 = 0;
    int count = 0;
    int reservedInt = 0;

    // What the tag field keeps of a tag name: its first 8 characters.
    static juce::String storedTag(const juce::String& tagName) { return tagName.substring(0, tagLength); }
};
} // namespace data
