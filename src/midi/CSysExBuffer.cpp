#include "midi/CSysExBuffer.h"

void CSysExBuffer::clear()
{
    bytes.clear();
    inSysEx = false;
    overflowed = false;
}

void CSysExBuffer::append(juce::uint8 byte)
{
    inSysEx = true;
    if (overflowed)
        return;
    if (bytes.size() >= static_cast<size_t>(kMaximumSize))
    {
        // Nothing of an oversized message is kept; its bytes are skipped until it ends.
        overflowed = true;
        std::vector<juce::uint8>().swap(bytes);
        return;
    }
    bytes.push_back(byte);
}

bool CSysExBuffer::finish()
{
    inSysEx = false;
    return !overflowed;
}
