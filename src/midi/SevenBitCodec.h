#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// The maker's 7-bit packing of binary data inside system-exclusive messages: every group
// of up to 7 bytes is preceded by one byte that carries their top bits (bit j = bit 7 of
// byte j of the group).

// Number of packed bytes for n data bytes: 8 per full group, k + 1 for a last group of k.
int encodedLength(int n);

// Writes encodedLength (n) bytes to destination. Nothing for n <= 0.
void encode7Bit(const juce::uint8* source, int n, juce::uint8* destination);

// Writes n bytes to destination, reading encodedLength (n) bytes from source. Data bytes
// are taken as they are, without masking bit 7.
void decode7Bit(const juce::uint8* source, int n, juce::uint8* destination);
} // namespace midi
