#include "midi/MidiStatus.h"

namespace midi
{
int statusLength(juce::uint8 status)
{
    if (status < 0x80 || status == kSysExStart)
        return 0;
    if (status >= 0xC0 && status <= 0xDF)
        return 2;
    if (status < 0xF0)
        return 3;
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
    case 0xF4:
    case 0xF5:
    case 0xF7:
        return 3;
    default: // 0xF6 and the real-time bytes 0xF8 to 0xFF
        return 1;
    }
}
} // namespace midi
