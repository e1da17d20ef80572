#pragma once

#include <juce_core/juce_core.h>

// Accumulates one incoming system-exclusive message across packets. The size is bounded:
// the largest message of the protocol is 522 bytes, and a stream that never ends its
// message must not grow memory without limit. A message that outgrows the bound is
// dropped as a whole when it ends.
class CSysExBuffer
{
public:
    static constexpr int kMaximumSize = 65536;

    virtual ~CSysExBuffer() = default;

    bool isInSysEx() const { return inSysEx; }
    void clear();
    void append(juce::uint8 byte);
    // Marks the message as complete; false when it outgrew the bound.
    bool finish();

    const juce::uint8* getData() const { return bytes.data(); }
    int getSize() const { return static_cast<int>(bytes.size()); }

private:
    bool inSysEx = false;
    bool overflowed = false;
    std::vector<juce::uint8> bytes;
};
