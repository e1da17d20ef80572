#pragma once

#include "data/SerializedDataHeader.h"

namespace data
{
// Writes one header at the stream's current position.
class SerializedDataHeaderWriter
{
public:
    SerializedDataHeaderWriter(juce::OutputStream& stream, const SerializedDataHeader& header);

    void write();

private:
    juce::OutputStream& stream;
    SerializedDataHeader header;
};
} // namespace data
