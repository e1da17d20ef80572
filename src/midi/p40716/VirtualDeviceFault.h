#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_midi
{
// The messages the virtual device answers; faults are set per kind.
enum class DeviceRequest
{
    Search,
    Identity,
    CurrentProgramDumpRequest,
    ProgramDumpRequest,
    TuneScaleDumpRequest,
    TuneOctDumpRequest,
    DataDumpRequest,
    CurrentProgramDump,
    ProgramDump,
    TuneScaleDump, // also the dump into the current program's scale (index 0x7F)
    TuneOctDump,   // also the dump into the current program's octave (index 0x7F)
    DataDump,
};
constexpr int kNumDeviceRequests = static_cast<int>(DeviceRequest::DataDump) + 1;

// How the virtual device misbehaves when it answers one kind of message. The default
// is a faithful answer.
struct VirtualDeviceFault
{
    // The device stays silent.
    bool noReply = false;
    // Time between the end of the request and the start of the reply.
    juce::int64 replyDelayMicros = 0;
    // The reply keeps its first n - 1 bytes and ends with 0xF7 there (n bytes in all).
    int truncateReplyTo = -1;
    // A negative acknowledgement (function 0x24) instead of the reply.
    bool negativeAck = false;
    // Maker byte and family code of the identity and search replies, when not -1.
    int replyMakerId = -1;
    int replyFamilyCode = -1;
    // Offsets in the reply at which a new packet begins.
    std::vector<int> splitReplyAt;
    // Offsets in the reply before which a timing clock byte 0xF8 is inserted.
    std::vector<int> clockBytesAt;
    // Complete messages sent before the reply, as if the device sent them on its own.
    std::vector<juce::MemoryBlock> sendBeforeReply;
    // The reply goes out twice, one copy after the other, as a merge box or a thru loop that
    // doubles messages delivers it.
    bool replyTwice = false;
    // A copy of the reply goes out again just before the answer to the next message the
    // device answers, as a reply that arrives late would.
    bool replyAgainLate = false;
    // The byte at this offset of the reply is changed (bit 4 flipped), when not -1: damage to a
    // header byte the program checks (maker, the high nibble of the channel byte, family).
    int damageByteAt = -1;
    // A byte inserted into the reply before this offset, when not -1: a status byte the
    // message does not survive, or a data byte that makes it one byte too long.
    int insertByteAt = -1;
    juce::uint8 insertedByte = 0;
    // The byte at this offset of the reply is lost, when not -1.
    int removeByteAt = -1;
    // A program dump is acknowledged but stored with the lowest bit of the image byte at this
    // offset flipped, when not -1.
    int storeDifferentByteAt = -1;
    // The fault applies to this many answers only, then the device answers faithfully
    // again; -1 for every answer.
    int remainingAnswers = -1;
};
} // namespace p40716_midi
