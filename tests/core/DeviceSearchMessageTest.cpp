/*
 * Checks the bytes of the device search request and reply that DeviceSearchMessage builds and
 * parses. The request is six bytes with the echo at byte 4; the reply is fifteen bytes with the
 * echo at byte 5 and the family and member codes as two bytes each, low byte first. Parsing
 * accepts only the exact length and header, and drops the top bit of each data byte.
 */
#include "midi/DeviceSearchMessage.h"
#include "support/RecordingMidiListener.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;
using namespace midi;
using testsupport::toBytes;

TEST(DeviceSearchMessage, BuildsTheRequestWithTheEchoByte)
{
    EXPECT_EQ(toBytes(DeviceSearchMessage::createRequest(3)), (Bytes{0xF0, 0x42, 0x50, 0x00, 0x03, 0xF7}));
    // Only the low seven bits of the echo are sent: 0x85 becomes 0x05.
    EXPECT_EQ(toBytes(DeviceSearchMessage::createRequest(0x85)), (Bytes{0xF0, 0x42, 0x50, 0x00, 0x05, 0xF7}));
}

TEST(DeviceSearchMessage, ParsesARequest)
{
    const Bytes request{0xF0, 0x42, 0x50, 0x00, 0x07, 0xF7};
    int echo = -1;
    EXPECT_TRUE(DeviceSearchMessage::parseRequest(request.data(), 6, echo));
    EXPECT_EQ(echo, 7);
    // One byte short is rejected, and so is a reply header (byte 3 is 0x01), even at the right
    // length.
    EXPECT_FALSE(DeviceSearchMessage::parseRequest(request.data(), 5, echo));
    const Bytes reply{0xF0, 0x42, 0x50, 0x01, 0x07, 0xF7};
    EXPECT_FALSE(DeviceSearchMessage::parseRequest(reply.data(), 6, echo));
}

TEST(DeviceSearchMessage, BuildsTheReply)
{
    // Echo 3 goes to byte 5, family 0x0144 becomes 0x44 0x01, member 1 becomes 0x01 0x00, and five
    // zero bytes come before the end byte.
    EXPECT_EQ(
        toBytes(DeviceSearchMessage::createReply({3, 0x0144, 0x0001})),
        (Bytes{0xF0, 0x42, 0x50, 0x01, 0x00, 0x03, 0x44, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}));
}

TEST(DeviceSearchMessage, ParsesAReplyAndMasksItsCodes)
{
    // Byte 4 (0x33) is not read as the echo. Each data byte loses its top bit: 0x85 gives echo 5,
    // 0xC4 0x81 give family 0x0144, and 0x02 0x80 give member 0x0002.
    const Bytes reply{0xF0, 0x42, 0x50, 0x01, 0x33, 0x85, 0xC4, 0x81,
                      0x02, 0x80, 0x01, 0x02, 0x03, 0x04, 0xF7};
    DeviceSearchMessage::Reply parsed;
    ASSERT_TRUE(DeviceSearchMessage::parseReply(reply.data(), static_cast<int>(reply.size()), parsed));
    EXPECT_EQ(parsed.echo, 5);
    EXPECT_EQ(parsed.familyCode, 0x0144);
    EXPECT_EQ(parsed.memberCode, 0x0002);
}

TEST(DeviceSearchMessage, RejectsRepliesOfOtherLengthsOrHeaders)
{
    Bytes reply{0xF0, 0x42, 0x50, 0x01, 0x00, 0x03, 0x44, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    DeviceSearchMessage::Reply parsed;
    // A valid reply is refused when given as 14 bytes, when a byte is inserted to make 16, and
    // when its second header byte is changed.
    EXPECT_FALSE(DeviceSearchMessage::parseReply(reply.data(), 14, parsed));
    reply.insert(reply.begin() + 10, 0x00);
    EXPECT_FALSE(DeviceSearchMessage::parseReply(reply.data(), 16, parsed));
    reply.erase(reply.begin() + 10);
    reply[1] = 0x41;
    EXPECT_FALSE(DeviceSearchMessage::parseReply(reply.data(), 15, parsed));
}
} // namespace
