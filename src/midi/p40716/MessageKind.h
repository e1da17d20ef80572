#pragma once

namespace p40716_midi
{
// Classification of one incoming message; the values are fixed (2 and 14 are unused).
enum MessageKind
{
    Broken = 0, // a dump of a recognised kind, shorter than its minimum length
    Unknown = 1,
    IdentityReply = 3,
    CurrentProgramDumpRequest = 4,
    CurrentProgramDump = 5,
    ProgramDumpRequest = 6,
    ProgramDump = 7,
    DataDumpRequest = 8,
    DataDump = 9,
    TuneScaleDumpRequest = 10,
    TuneScaleDump = 11,
    TuneOctDumpRequest = 12,
    TuneOctDump = 13,
    Reply26 = 15,
    Ack = 16,
    Nak = 17,
};
} // namespace p40716_midi
