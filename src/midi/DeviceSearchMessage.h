#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// The maker's device search: the program sends a request on every output with the index
// of that output as echo byte; a device answers on its own output with the echo byte, its
// family code and its member code, so the program learns which input and output lead to it.
namespace DeviceSearchMessage
{
constexpr int kRequestLength = 6;
constexpr int kReplyLength = 15;

struct Reply
{
    int echo = 0;
    int familyCode = 0;
    int memberCode = 0;
};

// F0 42 50 00 echo F7.
juce::MemoryBlock createRequest(int echo);
// True for a request; echo receives its echo byte.
bool parseRequest(const juce::uint8* data, int length, int& echo);

// F0 42 50 01, a free byte, echo, family low and high, member low and high, 4 free bytes, F7.
juce::MemoryBlock createReply(const Reply& reply, juce::uint8 makerId = 0x42);
// True for a reply of exactly 15 bytes beginning F0 42 50 01; codes are masked to 0x7F7F.
bool parseReply(const juce::uint8* data, int length, Reply& reply);
} // namespace DeviceSearchMessage
} // namespace midi
