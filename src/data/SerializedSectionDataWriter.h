#pragma once

#include "data/SerializedData.h"

namespace data
{
// Builds one container at the end of a SerializedData: a place-holder header, the sections
// added one by one, then the real header written over the place-holder by finish().
class SerializedSectionDataWriter
{
public:
    explicit SerializedSectionDataWriter(SerializedData& target);

    void addSection(const juce::String& tag, const juce::MemoryBlock& data, juce::uint16 reserved1 = 0,
                    juce::uint16 reserved2 = 0, juce::uint16 reserved3 = 0);

    void finish(const juce::String& tag, juce::uint16 reserved1 = 0, juce::uint16 reserved2 = 0,
                juce::uint16 reserved3 = 0);

private:
    juce::MemoryOutputStream stream;
    juce::int64 containerStart = 0;
    int dataLength = 0;
    int count = 0;
};
} // namespace data
