#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// Length in bytes of the short message that begins with this status byte, for sizing
// outgoing packets and cutting incoming ones. 0 for bytes that begin no short message:
// data bytes (below 0x80) and the start of a system-exclusive message (0xF0).
int statusLength(juce::uint8 status);

constexpr juce::uint8 kSysExStart = 0xF0;
constexpr juce::uint8 kSysExEnd = 0xF7;
constexpr juce::uint8 kTimingClock = 0xF8;
} // namespace midi
