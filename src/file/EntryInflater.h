#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace file
{
// Inflates the raw deflate data of archive entries one after another through one zlib
// decompressor, reset between entries, straight into the entry's block. The framework's
// reader (a fresh decompressor and a 32 KB buffered stream per entry, the buffer cleared byte
// by byte on every fill) spent more time setting up than inflating the small entries of a
// library. zlib is the same system zlib the framework uses, so sound data inflates to the
// same bytes.
class EntryInflater
{
public:
    EntryInflater();
    ~EntryInflater();

    EntryInflater(const EntryInflater&) = delete;
    EntryInflater& operator=(const EntryInflater&) = delete;

    // Replaces target with the inflated bytes. True when the data ended (or its bytes ran out)
    // with no more than limit bytes inflated: then target holds exactly what the framework's
    // reader delivers. False for corrupt data and for more than limit bytes, whose partial
    // results depend on the framework reader's buffering: the caller reads those that way.
    bool inflate(const void* data, size_t numBytes, size_t limit, juce::MemoryBlock& target);

private:
    struct State;
    std::unique_ptr<State> state;
};
} // namespace file
