#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace file
{
// Deflates archive entries one after another (raw deflate, no zlib or gzip wrapper) through
// one zlib compressor. zlib's state is about 270 KB; setting it up once per archive and only
// resetting it between entries saves mapping and clearing that memory for every entry, and
// gives the same bytes as a fresh compressor per entry: the input reaches zlib in the same
// pieces and with the same flush calls as through juce::GZIPCompressorOutputStream.
class EntryDeflater
{
public:
    EntryDeflater();
    ~EntryDeflater();

    EntryDeflater(const EntryDeflater&) = delete;
    EntryDeflater& operator=(const EntryDeflater&) = delete;

    // Appends the deflated form of the bytes to target; level 1-9. False when zlib or the
    // target refused.
    bool deflate(const void* data, size_t numBytes, int level, juce::OutputStream& target);

private:
    struct State;
    std::unique_ptr<State> state;
};
} // namespace file
