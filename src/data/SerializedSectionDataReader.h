#pragma once

#include "data/SerializedData.h"

#include <vector>

namespace data
{
// One section of a container, with a copy of its bytes.
struct SerializedSection
{
    juce::String tag;
    juce::uint16 reserved1 = 0;
    juce::uint16 reserved2 = 0;
    juce::uint16 reserved3 = 0;
    juce::MemoryBlock data;
};

// Parses one container. The bytes may come from another process through the clipboard, so
// every length and count is checked against the bytes actually present before it is used.
class SerializedSectionDataReader
{
public:
    // Reads over the source's bytes without copying them, so the source must outlive read().
    explicit SerializedSectionDataReader(const SerializedData& source);
    SerializedSectionDataReader(SerializedData&&) = delete;

    // False when the container is truncated or malformed; the sections are then incomplete.
    bool read();

    const juce::String& getTag() const { return tag; }
    juce::uint16 getReserved1() const { return reserved1; }
    juce::uint16 getReserved2() const { return reserved2; }
    juce::uint16 getReserved3() const { return reserved3; }
    const std::vector<SerializedSection>& getSections() const { return sections; }

private:
    bool readSection();

    juce::MemoryInputStream stream;
    std::vector<SerializedSection> sections;
    juce::String tag;
    juce::uint16 reserved1 = 0;
    juce::uint16 reserved2 = 0;
    juce::uint16 reserved3 = 0;
};
} // namespace data
