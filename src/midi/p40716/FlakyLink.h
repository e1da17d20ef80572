#pragma once

#include "midi/p40716/VirtualDeviceFault.h"

#include <array>
#include <atomic>

namespace p40716_midi
{
// A bad MIDI link and a busy device, chosen at random from a seed: each message the device
// would answer meets a fault with the chance `rate`, its kind drawn evenly from the list.
// The same seed and the same messages give the same faults, so a run can be repeated.
//
// Every fault is one the protocol can see (a changed data byte inside a dump is not: that
// is what verify after writing is for): the message is lost (the request on its way in, the
// reply on its way out, or the reply abandoned because a status byte arrives inside it, or
// not recognised because its header is damaged), cut short, one byte longer or shorter,
// split into packets (harmless), sent too late, twice, or again while the next request is
// answered; or the device goes away from its ports for a while and comes back.
class FlakyLink
{
public:
    enum class Fault
    {
        lostRequest,
        lostReply,
        truncated,
        split,
        statusByteInside,
        wrongHeader,
        wrongLength,
        delayedPastTimeout,
        doubled,
        answeredAgainLate,
        away,
    };
    static constexpr int kNumFaults = static_cast<int>(Fault::away) + 1;

    static constexpr double kDefaultRate = 0.01;
    static constexpr juce::uint32 kDefaultSeed = 1;
    // Beyond the longest time-out of a step (5 s).
    static constexpr juce::int64 kMinimumLateMicros = 5500000;
    static constexpr juce::int64 kLongestAwayMicros = 12000000;

    FlakyLink(juce::uint32 seed, double rate);

    // "flaky", "flaky:SEED" or "flaky:SEED:RATE" (RATE from 0 to 1); false for other text.
    static bool parse(const juce::String& text, juce::uint32& seed, double& rate);
    static const char* nameOf(Fault fault);

    // True while the device is away from its ports: it hears and answers nothing.
    bool isAway(juce::int64 nowMicros) const { return nowMicros < awayUntil; }

    // Draws whether the message about to be answered meets a fault, and which; false for none.
    // A fault of kind `away` sends the device away from now on.
    bool drawFault(juce::int64 nowMicros, Fault& fault);
    // The device's fault that carries out a drawn fault on a reply of the given length.
    VirtualDeviceFault shapeFault(Fault fault, int replyLength);

    int getCount(Fault fault) const { return counts[static_cast<size_t>(fault)].load(); }
    int getTotal() const;

private:
    juce::uint32 next();
    // 0 <= result < n
    int below(int n);
    // In [0, 1).
    double unit();

    juce::uint64 state;
    const double rate;
    juce::int64 awayUntil = 0;
    std::array<std::atomic<int>, kNumFaults> counts{};
};
} // namespace p40716_midi
