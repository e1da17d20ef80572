#pragma once

#include "data/SerializedDataHeader.h"

namespace data
{
// Reads one header at the stream's current position and leaves the stream after it.
class SerializedDataHeaderReader
{
public:
    enum Result
    {
        success = 0,
        noBytes = 1,
        // Fewer than 32 bytes, or a header length other than 32: the bytes come from another
        // process and cannot be trusted.
        malformedHeader = 2
    };

    explicit SerializedDataHeaderReader(juce::InputStream& stream);

    int read();

    const SerializedDataHeader& getHeader() const { return header; }

private:
    juce::InputStream& stream;
    SerializedDataHeader header;
};
} // namespace data
