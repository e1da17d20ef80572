/*
 * Both constructors copy the given bytes into the owned memory block.
 */
#include "data/SerializedData.h"

namespace data
{
SerializedData::SerializedData(const void* source, size_t size) : bytes(source, size) {}

SerializedData::SerializedData(const juce::MemoryBlock& source) : bytes(source) {}
} // namespace data
