#pragma once

#include "midi/p40716/AnalyzedInformation.h"

namespace p40716_midi
{
// What answers one request/response step: a message of the success kind that carries the
// number (program) or index (scale, octave) asked for, at the dump's full length. A
// negative acknowledgement answers every step: it carries nothing to compare.
struct ExpectedReply
{
    static constexpr int noNumber = -1;

    int successKind = Ack;
    // The program number or index the answer carries; noNumber for the current program and
    // for acknowledgements, which carry none.
    int number = noNumber;
};

enum class ReplyVerdict
{
    answer,
    // The awaited dump, damaged in a way the message shows: cut short, or of another length.
    brokenAnswer,
    refusal,
    // Anything else: a dump of another number, a late or doubled reply, an echo, another
    // kind. It is set aside, never stored.
    notAnAnswer
};

// Judges one received message (its analysis and its bytes) against what the step awaits.
ReplyVerdict judgeReply(const ExpectedReply& expected, const AnalyzedInformation& information,
                        const juce::uint8* data, int length);
} // namespace p40716_midi
