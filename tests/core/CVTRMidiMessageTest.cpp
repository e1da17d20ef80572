/*
 * Checks CVTRMidiMessage as a holder of its own copy of the bytes. The status and both data bytes
 * read as zero when they are missing, and a leading 0xF0 marks a system-exclusive message. Copies
 * share the user-data pointer but not the byte buffer.
 */
#include "midi/CVTRMidiMessage.h"

#include <gtest/gtest.h>

namespace
{
TEST(CVTRMidiMessage, ReadsStatusAndDataBytes)
{
    const juce::uint8 bytes[] = {0x90, 0x3C, 0x64};
    const CVTRMidiMessage message(bytes, 3);
    EXPECT_EQ(message.getLength(), 3u);
    EXPECT_EQ(message.getStatus(), 0x90);
    EXPECT_EQ(message.getData1(), 0x3C);
    EXPECT_EQ(message.getData2(), 0x64);
    EXPECT_EQ(message[1], 0x3C);
    EXPECT_FALSE(message.isSysEx());
}

TEST(CVTRMidiMessage, ReadsMissingBytesAsZero)
{
    // The cast picks the one-byte constructor, giving a message of length 1 such as this clock
    // byte.
    const CVTRMidiMessage clock(static_cast<juce::uint8>(0xF8));
    EXPECT_EQ(clock.getLength(), 1u);
    EXPECT_EQ(clock.getStatus(), 0xF8);
    EXPECT_EQ(clock.getData1(), 0);
    EXPECT_EQ(clock.getData2(), 0);

    const CVTRMidiMessage empty;
    EXPECT_EQ(empty.getLength(), 0u);
    EXPECT_EQ(empty.getStatus(), 0);
    EXPECT_FALSE(empty.isSysEx());
}

TEST(CVTRMidiMessage, KnowsASystemExclusiveMessage)
{
    const juce::uint8 bytes[] = {0xF0, 0x42, 0xF7};
    EXPECT_TRUE(CVTRMidiMessage(bytes, 3).isSysEx());
}

TEST(CVTRMidiMessage, CopiesOwnBytes)
{
    juce::uint8 bytes[] = {0xF0, 0x42, 0xF7};
    CVTRMidiMessage original(bytes, 3);
    int marker = 0;
    original.setUserData(&marker);
    bytes[1] = 0x00; // the message holds its own copy

    CVTRMidiMessage copy(original);
    CVTRMidiMessage assigned;
    assigned = original;
    for (const auto* message : {&original, &copy, &assigned})
    {
        ASSERT_EQ(message->getLength(), 3u);
        EXPECT_EQ((*message)[1], 0x42);
        EXPECT_EQ(message->getUserData(), &marker);
    }
    // The bytes are equal but at different addresses, which shows the copy made its own buffer.
    EXPECT_NE(copy.getData(), original.getData());
}

TEST(CVTRMidiMessage, IsMadeFromAMemoryBlock)
{
    const juce::uint8 bytes[] = {0xF0, 0x7E, 0xF7};
    const CVTRMidiMessage message(juce::MemoryBlock(bytes, 3));
    ASSERT_EQ(message.getLength(), 3u);
    EXPECT_EQ(message[1], 0x7E);
}
} // namespace
