#include "midi/p40716/process/ExpectedReply.h"

#include "midi/p40716/SysExFormat.h"

namespace p40716_midi
{
namespace
{
// How a dump kind looks on the wire: its function code, how many bytes of number follow the
// header, and its one correct length (closing 0xF7 included); 0 for a reply of any length.
struct DumpShape
{
    int function = -1;
    int numberBytes = 0;
    int length = 0;
};

DumpShape shapeOf(int kind)
{
    switch (kind)
    {
    case ProgramDump:
        return {sysex::ProgramDump, 2, sysex::kProgramDumpLength};
    case CurrentProgramDump:
        return {sysex::CurrentProgramDump, 0, sysex::kCurrentProgramDumpLength};
    case TuneScaleDump:
        return {sysex::TuneScaleDump, 1, sysex::kTuneScaleDumpMinimumLength};
    case TuneOctDump:
        return {sysex::TuneOctDump, 1, sysex::kTuneOctDumpMinimumLength};
    case Ack:
        return {sysex::Ack, 0, 0};
    default:
        return {};
    }
}

// The number a cut-short dump still shows: its number bytes stand before the closing 0xF7.
// -1 when the cut took them.
int visibleNumber(const DumpShape& shape, const juce::uint8* data, int length)
{
    const int first = sysex::kHeaderLength;
    if (shape.numberBytes == 0 || length - 1 < first + shape.numberBytes)
        return -1;
    return shape.numberBytes == 2 ? data[first] + data[first + 1] * 128 : data[first];
}
} // namespace

ReplyVerdict judgeReply(const ExpectedReply& expected, const AnalyzedInformation& information,
                        const juce::uint8* data, int length)
{
    if (information.kind == Nak)
        return ReplyVerdict::refusal;

    const auto shape = shapeOf(expected.successKind);
    const bool numbered = expected.number != ExpectedReply::noNumber;
    if (information.kind == expected.successKind)
    {
        if (numbered && information.number != expected.number)
            return ReplyVerdict::notAnAnswer;
        // Bytes added or lost inside a dump shift every byte after them.
        return shape.length == 0 || length == shape.length ? ReplyVerdict::answer
                                                           : ReplyVerdict::brokenAnswer;
    }

    if (information.kind == Broken && length > sysex::kFunctionOffset &&
        (data[sysex::kFunctionOffset] & 0x7F) == shape.function)
    {
        const int shown = visibleNumber(shape, data, length);
        return numbered && shown >= 0 && shown != expected.number ? ReplyVerdict::notAnAnswer
                                                                  : ReplyVerdict::brokenAnswer;
    }
    return ReplyVerdict::notAnAnswer;
}
} // namespace p40716_midi
