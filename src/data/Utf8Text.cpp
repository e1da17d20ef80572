/*
 * Checks UTF-8 sequence by sequence and decodes it, taking one character per byte when the check
 * fails.
 */
#include "data/Utf8Text.h"

namespace data
{
bool isValidUtf8(const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const juce::uint8*>(data);
    size_t i = 0;
    while (i < numBytes)
    {
        const auto lead = bytes[i];
        int extra = 0;
        juce::uint32 value = 0;
        // Lead bytes C0, C1 and F5 to FF are refused, as are stray continuation bytes 80 to BF. C0
        // and C1 could only start overlong two-byte forms, and F5 and above would pass U+10FFFF.
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1, value = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2, value = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3, value = lead & 0x07u;
        else
            return false;

        // Refuses a sequence cut off by the end of the bytes; the subtraction cannot underflow
        // since i < numBytes.
        if (numBytes - i - 1 < (size_t)extra)
            return false;
        for (int k = 1; k <= extra; ++k)
        {
            const auto next = bytes[i + (size_t)k];
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3Fu);
        }
        // Catches overlong three- and four-byte forms and surrogates, e.g. E0 80 80 decodes to 0
        // and is refused.
        if ((extra == 2 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
            (extra == 3 && (value < 0x10000 || value > 0x10FFFF)))
            return false;
        i += (size_t)extra + 1;
    }
    return true;
}

juce::String utf8ToString(const void* data, size_t numBytes)
{
    if (numBytes == 0)
        return {};
    if (isValidUtf8(data, numBytes))
        return juce::String::fromUTF8(static_cast<const char*>(data), (int)numBytes);

    juce::String text;
    const auto* bytes = static_cast<const juce::uint8*>(data);
    for (size_t i = 0; i < numBytes; ++i)
        text += juce::String::charToString((juce::juce_wchar)bytes[i]);
    return text;
}
} // namespace data
