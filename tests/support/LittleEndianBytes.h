#pragma once

#include <juce_core/juce_core.h>

namespace testsupport
{
// Reads and patches little-endian numbers inside a block, for building damaged containers.
juce::int32 readInt32(const juce::MemoryBlock& block, size_t offset);
juce::int16 readInt16(const juce::MemoryBlock& block, size_t offset);
void writeInt32(juce::MemoryBlock& block, size_t offset, juce::int32 value);
void writeInt16(juce::MemoryBlock& block, size_t offset, juce::int16 value);
} // namespace testsupport
