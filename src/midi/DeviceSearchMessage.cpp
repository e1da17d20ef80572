/*
 * Builds and recognises the device-search request and reply as fixed-length system-exclusive byte
 * blocks. Both builders mask every variable field to 7 bits, so no field can produce a status
 * byte. Both parsers accept only the exact length and the fixed four-byte header, and on failure
 * they leave their output untouched.
 */
#include "midi/DeviceSearchMessage.h"

#include "midi/MidiStatus.h"

namespace midi::DeviceSearchMessage
{
namespace
{
constexpr juce::uint8 kMakerId = 0x42;
constexpr juce::uint8 kSearchDevice = 0x50;
constexpr juce::uint8 kRequest = 0x00;
constexpr juce::uint8 kReply = 0x01;

juce::uint8 low7(int value)
{
    return static_cast<juce::uint8>(value & 0x7F);
}
} // namespace

juce::MemoryBlock createRequest(int echo)
{
    const juce::uint8 bytes[kRequestLength] = {kSysExStart, kMakerId,   kSearchDevice,
                                               kRequest,    low7(echo), kSysExEnd};
    return {bytes, sizeof(bytes)};
}

bool parseRequest(const juce::uint8* data, int length, int& echo)
{
    if (data == nullptr || length != kRequestLength || data[0] != kSysExStart || data[1] != kMakerId ||
        data[2] != kSearchDevice || data[3] != kRequest)
        return false;
    echo = data[4] & 0x7F;
    return true;
}

juce::MemoryBlock createReply(const Reply& reply, juce::uint8 makerId)
{
    // Each 14-bit code is split into two 7-bit halves, low first, so family 0x0123 is written as
    // 0x23 then 0x01, and bits 7 and 15 are dropped. Index 4 and indices 10 to 13 stay zero, and
    // the parser never reads them.
    const juce::uint8 bytes[kReplyLength] = {kSysExStart,
                                             low7(makerId),
                                             kSearchDevice,
                                             kReply,
                                             0x00,
                                             low7(reply.echo),
                                             low7(reply.familyCode),
                                             low7(reply.familyCode >> 8),
                                             low7(reply.memberCode),
                                             low7(reply.memberCode >> 8),
                                             0x00,
                                             0x00,
                                             0x00,
                                             0x00,
                                             kSysExEnd};
    return {bytes, sizeof(bytes)};
}

bool parseReply(const juce::uint8* data, int length, Reply& reply)
{
    if (data == nullptr || length != kReplyLength || data[0] != kSysExStart || data[1] != kMakerId ||
        data[2] != kSearchDevice || data[3] != kReply)
        return false;
    reply.echo = data[5] & 0x7F;
    // This reassembles low plus high times 256, and the mask clears bit 7 of each byte. The bytes
    // 0x23 and 0x01 give back 0x0123.
    reply.familyCode = (data[6] + data[7] * 256) & 0x7F7F;
    reply.memberCode = (data[8] + data[9] * 256) & 0x7F7F;
    return true;
}
} // namespace midi::DeviceSearchMessage
