/*
 * Draws link faults from a seeded splitmix64 generator: drawFault decides for each answered
 * message whether a fault hits and which kind, counts it and, for away, sets when the device
 * returns; shapeFault then turns the kind into fault settings for one reply. Every random value
 * comes from next(), so the same seed and the same sequence of calls repeat the same faults.
 */
#include "midi/p40716/FlakyLink.h"

#include "midi/p40716/SysExFormat.h"

namespace p40716_midi
{
namespace
{
// A status byte that, inside a system-exclusive message, ends it: a note-on.
constexpr juce::uint8 kStatusByte = 0x90;
} // namespace

FlakyLink::FlakyLink(juce::uint32 seed, double chance)
    : state(0x9E3779B97F4A7C15ull ^ seed), rate(juce::jlimit(0.0, 1.0, chance))
{
}

bool FlakyLink::parse(const juce::String& text, juce::uint32& seed, double& rate)
{
    auto parts = juce::StringArray::fromTokens(text, ":", {});
    if (parts.isEmpty() || parts[0] != "flaky" || parts.size() > 3)
        return false;
    // Left-out parts keep these defaults: plain "flaky" gives seed 1 and rate 0.01.
    seed = kDefaultSeed;
    rate = kDefaultRate;
    if (parts.size() > 1)
    {
        // At most nine digits, so the value fits a uint32 without wrapping.
        if (parts[1].isEmpty() || !parts[1].containsOnly("0123456789") || parts[1].length() > 9)
            return false;
        seed = static_cast<juce::uint32>(parts[1].getLargeIntValue());
    }
    if (parts.size() > 2)
    {
        if (parts[2].isEmpty() || !parts[2].containsOnly("0123456789.") ||
            parts[2].indexOfChar('.') != parts[2].lastIndexOfChar('.'))
            return false;
        rate = parts[2].getDoubleValue();
        if (rate > 1.0)
            return false;
    }
    return true;
}

const char* FlakyLink::nameOf(Fault fault)
{
    switch (fault)
    {
    case Fault::lostRequest:
        return "lost request";
    case Fault::lostReply:
        return "lost reply";
    case Fault::truncated:
        return "reply cut short";
    case Fault::split:
        return "reply split into packets";
    case Fault::statusByteInside:
        return "status byte inside the reply";
    case Fault::wrongHeader:
        return "reply header damaged";
    case Fault::wrongLength:
        return "reply of a wrong length";
    case Fault::delayedPastTimeout:
        return "reply after the time-out";
    case Fault::doubled:
        return "reply doubled";
    case Fault::answeredAgainLate:
        return "reply again late";
    case Fault::away:
        break;
    }
    return "device away from its ports";
}

juce::uint32 FlakyLink::next()
{
    // splitmix64: the same numbers on every platform and compiler.
    state += 0x9E3779B97F4A7C15ull;
    juce::uint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The top 32 bits of the mixed 64-bit value.
    return static_cast<juce::uint32>((z ^ (z >> 31)) >> 32);
}

int FlakyLink::below(int n)
{
    // An n of 0 or 1 returns 0 without calling next(), so it uses no draw.
    return n <= 1 ? 0 : static_cast<int>(next() % static_cast<juce::uint32>(n));
}

double FlakyLink::unit()
{
    return next() / 4294967296.0;
}

bool FlakyLink::drawFault(juce::int64 nowMicros, Fault& fault)
{
    // unit() is never below 0, so rate 0 never faults; it is always below 1, so rate 1 always
    // does.
    if (unit() >= rate)
        return false;
    fault = static_cast<Fault>(below(kNumFaults));
    ++counts[static_cast<size_t>(fault)];
    if (fault == Fault::away)
        awayUntil = nowMicros + 1000000 + static_cast<juce::int64>(unit() * (kLongestAwayMicros - 1000000));
    return true;
}

VirtualDeviceFault FlakyLink::shapeFault(Fault fault, int replyLength)
{
    VirtualDeviceFault shaped;
    // An offset inside the reply, after its header and before its closing byte.
    const int inside = sysex::kHeaderLength + below(juce::jmax(1, replyLength - sysex::kHeaderLength - 1));
    switch (fault)
    {
    case Fault::lostRequest:
    case Fault::lostReply:
    case Fault::away:
        shaped.noReply = true;
        break;
    case Fault::truncated:
        shaped.truncateReplyTo = juce::jmax(2, inside);
        break;
    case Fault::split:
        // One to four split offsets, each from 1 to replyLength - 1, drawn on their own so they
        // can repeat.
        for (int packets = 1 + below(4); packets > 0; --packets)
            shaped.splitReplyAt.push_back(1 + below(juce::jmax(1, replyLength - 1)));
        break;
    case Fault::statusByteInside:
        shaped.insertByteAt = inside;
        shaped.insertedByte = kStatusByte;
        break;
    case Fault::wrongHeader:
    {
        // The header bytes the program checks: maker, the channel byte's high nibble, family.
        static constexpr int checked[] = {1, 2, 4, 5};
        shaped.damageByteAt = checked[below(4)];
        break;
    }
    case Fault::wrongLength:
        // Half the time a data byte below 0x80, never a status byte, is added; otherwise one byte
        // is removed.
        if (below(2) == 0)
        {
            shaped.insertByteAt = inside;
            shaped.insertedByte = static_cast<juce::uint8>(below(0x80));
        }
        else
        {
            shaped.removeByteAt = inside;
        }
        break;
    case Fault::delayedPastTimeout:
        // From 5.5 s to just under 8.5 s.
        shaped.replyDelayMicros = kMinimumLateMicros + static_cast<juce::int64>(unit() * 3000000.0);
        break;
    case Fault::doubled:
        shaped.replyTwice = true;
        break;
    case Fault::answeredAgainLate:
        shaped.replyAgainLate = true;
        break;
    }
    return shaped;
}

int FlakyLink::getTotal() const
{
    int total = 0;
    for (const auto& count : counts)
        total += count.load();
    return total;
}
} // namespace p40716_midi
