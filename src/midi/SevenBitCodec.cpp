/*
 * Packs arbitrary bytes into 7-bit-safe groups and unpacks them again. encodedLength gives the
 * number of bytes that encode7Bit writes and decode7Bit reads, so buffers on both sides are sized
 * with it.
 */
#include "midi/SevenBitCodec.h"

namespace midi
{
int encodedLength(int n)
{
    if (n <= 0)
        return 0;
    const int rest = n % 7;
    // For 10 bytes: one full group of 8 bytes, plus a last group of 3 bytes with its header, 12 in
    // all.
    return 8 * (n / 7) + (rest == 0 ? 0 : rest + 1);
}

void encode7Bit(const juce::uint8* source, int n, juce::uint8* destination)
{
    for (int groupStart = 0; groupStart < n; groupStart += 7)
    {
        const int groupSize = juce::jmin(7, n - groupStart);
        juce::uint8 highBits = 0;
        for (int j = 0; j < groupSize; ++j)
        {
            const juce::uint8 byte = source[groupStart + j];
            highBits = static_cast<juce::uint8>(highBits | ((byte >> 7) << j));
            destination[j + 1] = byte & 0x7F;
        }
        destination[0] = highBits;
        destination += groupSize + 1;
    }
}

void decode7Bit(const juce::uint8* source, int n, juce::uint8* destination)
{
    juce::uint8 highBits = 0;
    for (int j = 0; j < n; ++j)
    {
        // A new header byte precedes every group of seven data bytes.
        if (j % 7 == 0)
            highBits = *source++;
        const int bit = (highBits >> (j % 7)) & 1;
        destination[j] = static_cast<juce::uint8>((bit << 7) | *source++);
    }
}
} // namespace midi
