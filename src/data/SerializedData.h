#pragma once

#include <juce_core/juce_core.h>

namespace data
{
// The bytes of one serialized container: 32-byte little-endian headers and sections.
// Programs travel on the clipboard in this form, so its layout must never change.
class SerializedData
{
public:
    SerializedData() = default;
    SerializedData(const void* bytes, size_t size);
    explicit SerializedData(const juce::MemoryBlock& bytes);
    virtual ~SerializedData() = default;

    SerializedData(const SerializedData&) = default;
    SerializedData& operator=(const SerializedData&) = default;

    const void* getData() const { return bytes.getData(); }
    size_t getSize() const { return bytes.getSize(); }

    const juce::MemoryBlock& getBlock() const { return bytes; }
    juce::MemoryBlock& getBlock() { return bytes; }

private:
    juce::MemoryBlock bytes;
};
} // namespace data
