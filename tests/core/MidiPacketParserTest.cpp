/*
 * Feeds raw packets to the parser and records what it hands its sink. Each packet's bytes within
 * an unfinished system-exclusive message go out at once as "data". The whole message goes out once
 * as "sysex" with the packet that ends it. Short messages go out as "short", cut by their status.
 * Real-time bytes inside a system-exclusive message go out as short messages and are left out of
 * the assembled message. A new status abandons an unfinished message, and so does reset().
 */
#include "midi/MidiPacketParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

// One sink call, flattened so that a whole sequence of calls can be compared with a single
// EXPECT_EQ.
struct Event
{
    std::string kind; // "short", "data", "sysex" (the packet bytes, then the message)
    Bytes bytes;
    Bytes message;
    // Compares all three fields, so a "sysex" event matches only if both the packet bytes and the
    // assembled message match.
    bool operator==(const Event& other) const
    {
        return kind == other.kind && bytes == other.bytes && message == other.message;
    }
};

// Found by gtest through argument-dependent lookup, so a failed comparison prints events as hex
// bytes, packet bytes then assembled message, instead of raw object bytes.
void PrintTo(const Event& event, std::ostream* os)
{
    *os << event.kind << "(";
    for (auto b : event.bytes)
        *os << juce::String::toHexString(b) << " ";
    *os << "| ";
    for (auto b : event.message)
        *os << juce::String::toHexString(b) << " ";
    *os << ")";
}

// Copies every buffer it is handed, since the parser's pointers are only read here during the
// call.
class RecordingSink : public midi::MidiPacketParser::Sink
{
public:
    void shortMessageParsed(const juce::uint8* data, int length) override
    {
        events.push_back({"short", Bytes(data, data + length), {}});
    }
    void sysExDataParsed(const juce::uint8* data, int length) override
    {
        events.push_back({"data", Bytes(data, data + length), {}});
    }
    void sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* message,
                            int messageLength) override
    {
        events.push_back({"sysex", Bytes(data, data + length), Bytes(message, message + messageLength)});
    }

    std::vector<Event> events;
};

class MidiPacketParserTest : public testing::Test
{
protected:
    // Every test goes through this, so each vector is one packet exactly as a driver would deliver
    // it.
    void parse(const Bytes& packet) { parser.parsePacket(packet.data(), static_cast<int>(packet.size())); }

    RecordingSink sink;
    // Declared after sink so that the sink already exists when the parser is built with a
    // reference to it.
    midi::MidiPacketParser parser{sink};
};

TEST_F(MidiPacketParserTest, DeliversAMessageSplitOverThreePacketsOnceAfterItsEnd)
{
    parse({0xF0, 0x42, 0x30});
    parse({0x00, 0x01});
    // Nothing ends the message yet, so each of the first two packets gives only its own bytes as
    // "data".
    EXPECT_EQ(sink.events,
              (std::vector<Event>{{"data", {0xF0, 0x42, 0x30}, {}}, {"data", {0x00, 0x01}, {}}}));
    // The closing 0xF7 turns this packet's report into "sysex", carrying the eight bytes gathered
    // over all three packets.
    parse({0x44, 0x23, 0xF7});
    EXPECT_EQ(sink.events,
              (std::vector<Event>{
                  {"data", {0xF0, 0x42, 0x30}, {}},
                  {"data", {0x00, 0x01}, {}},
                  {"sysex", {0x44, 0x23, 0xF7}, {0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7}}}));
}

// Both messages are complete within one packet, so each gets a "sysex" event whose packet bytes
// equal its message, in packet order.
TEST_F(MidiPacketParserTest, DeliversTwoMessagesOfOnePacketInOrder)
{
    parse({0xF0, 0x01, 0xF7, 0xF0, 0x02, 0x03, 0xF7});
    EXPECT_EQ(sink.events,
              (std::vector<Event>{{"sysex", {0xF0, 0x01, 0xF7}, {0xF0, 0x01, 0xF7}},
                                  {"sysex", {0xF0, 0x02, 0x03, 0xF7}, {0xF0, 0x02, 0x03, 0xF7}}}));
}

TEST_F(MidiPacketParserTest, PassesATimingClockInsideAMessageAndKeepsTheMessageWhole)
{
    // The clock byte is reported as a short message before the message it interrupts; the packet
    // bytes keep 0xF8, but the assembled message drops it.
    parse({0xF0, 0x42, 0xF8, 0x30, 0xF7});
    EXPECT_EQ(sink.events,
              (std::vector<Event>{{"short", {0xF8}, {}},
                                  {"sysex", {0xF0, 0x42, 0xF8, 0x30, 0xF7}, {0xF0, 0x42, 0x30, 0xF7}}}));
}

TEST_F(MidiPacketParserTest, PassesOtherRealTimeBytesInsideAMessage)
{
    // 0xFE and 0xFA are reported in the order they occur, both ahead of the finished message, and
    // both are removed from it.
    parse({0xF0, 0x42, 0xFE, 0x30, 0xFA, 0xF7});
    EXPECT_EQ(sink.events, (std::vector<Event>{
                               {"short", {0xFE}, {}},
                               {"short", {0xFA}, {}},
                               {"sysex", {0xF0, 0x42, 0xFE, 0x30, 0xFA, 0xF7}, {0xF0, 0x42, 0x30, 0xF7}}}));
}

TEST_F(MidiPacketParserTest, NoteOnAbandonsAnUnfinishedMessageAndIsDelivered)
{
    parse({0xF0, 0x42, 0x30});
    // The note-on status abandons the message begun in the first packet, so the later 0xF7
    // completes nothing and no "sysex" event follows.
    parse({0x00, 0x90, 0x3C, 0x64, 0x01, 0xF7});
    EXPECT_EQ(sink.events,
              (std::vector<Event>{{"data", {0xF0, 0x42, 0x30}, {}}, {"short", {0x90, 0x3C, 0x64}, {}}}));
}

TEST_F(MidiPacketParserTest, StartOfANewMessageAbandonsTheUnfinishedOne)
{
    // The unfinished 0xF0 0x01 gives no event at all, because it never left its packet; only the
    // second message is delivered.
    parse({0xF0, 0x01, 0xF0, 0x02, 0xF7});
    EXPECT_EQ(sink.events, (std::vector<Event>{{"sysex", {0xF0, 0x02, 0xF7}, {0xF0, 0x02, 0xF7}}}));
}

TEST_F(MidiPacketParserTest, NewMessageAtThePacketStartIsNotMergedWithTheUnfinishedOne)
{
    // The first packet leaves an unfinished message; the 0xF0 at the start of the next one must
    // start afresh, not append to it.
    parse({0xF0, 0x01, 0x02});
    parse({0xF0, 0x03, 0xF7});
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1], (Event{"sysex", {0xF0, 0x03, 0xF7}, {0xF0, 0x03, 0xF7}}));
}

TEST_F(MidiPacketParserTest, DropsATooShortPacket)
{
    // 0x90 needs three bytes and 0xC0 two, and neither missing byte is taken from a later packet,
    // so both are dropped.
    parse({0x90, 0x3C});
    parse({0xC0});
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(MidiPacketParserTest, IgnoresDataBytesWithoutStatus)
{
    // The leading 0x3C 0x64 precede any status, and the trailing 0x3C 0x00 are not read as a
    // second note-on with the previous status, so only the middle message is delivered.
    parse({0x3C, 0x64, 0x90, 0x3C, 0x64, 0x3C, 0x00});
    EXPECT_EQ(sink.events, (std::vector<Event>{{"short", {0x90, 0x3C, 0x64}, {}}}));
}

TEST_F(MidiPacketParserTest, CutsShortMessagesByTheirStatus)
{
    // Lengths come from each status byte: 0xC5 takes 2, 0xF8 1, 0xB0 3, 0xF3 2 and 0xF6 1, which
    // together use up all nine bytes.
    parse({0xC5, 0x10, 0xF8, 0xB0, 0x07, 0x7F, 0xF3, 0x02, 0xF6});
    EXPECT_EQ(sink.events, (std::vector<Event>{{"short", {0xC5, 0x10}, {}},
                                               {"short", {0xF8}, {}},
                                               {"short", {0xB0, 0x07, 0x7F}, {}},
                                               {"short", {0xF3, 0x02}, {}},
                                               {"short", {0xF6}, {}}}));
}

TEST_F(MidiPacketParserTest, ParsesTheRestOfAPacketAfterAMessageEnds)
{
    parse({0xF0, 0x01});
    // Once 0xF7 ends the message, the remaining 0x80 0x3C 0x00 of the same packet are still parsed
    // as a note-off.
    parse({0x02, 0xF7, 0x80, 0x3C, 0x00});
    EXPECT_EQ(sink.events, (std::vector<Event>{{"data", {0xF0, 0x01}, {}},
                                               {"sysex", {0x02, 0xF7}, {0xF0, 0x01, 0x02, 0xF7}},
                                               {"short", {0x80, 0x3C, 0x00}, {}}}));
}

TEST_F(MidiPacketParserTest, ResetForgetsAnUnfinishedMessage)
{
    parse({0xF0, 0x01});
    parser.reset();
    parse({0x02, 0xF7});
    // After reset the 0x02 0xF7 packet neither continues nor ends a message, so it produces no
    // event.
    EXPECT_EQ(sink.events.size(), 1u); // only the data of the first packet
}

TEST_F(MidiPacketParserTest, DropsAMessageThatOutgrowsTheBufferButKeepsParsing)
{
    // kMaximumSize + 10 bytes of 0x11 after the 0xF0 overflow the buffer within one packet, which
    // yields the single "data" event.
    Bytes huge(static_cast<size_t>(CSysExBuffer::kMaximumSize) + 10, 0x11);
    huge.front() = 0xF0;
    parse(huge);
    parse({0xF7, 0xF0, 0x05, 0xF7});
    ASSERT_EQ(sink.events.size(), 3u);
    // The oversized message was dropped, so this 0xF7 ends nothing and is reported only as data;
    // the next 0xF0 still starts a message that completes normally.
    EXPECT_EQ(sink.events[1], (Event{"data", {0xF7}, {}}));
    EXPECT_EQ(sink.events[2], (Event{"sysex", {0xF0, 0x05, 0xF7}, {0xF0, 0x05, 0xF7}}));
}

TEST(MidiPacketParserLongPacket, ParsesAMillionShortMessagesOfOnePacketWithoutDeepRecursion)
{
    struct CountingSink : midi::MidiPacketParser::Sink
    {
        void shortMessageParsed(const juce::uint8*, int) override { ++count; }
        void sysExDataParsed(const juce::uint8*, int) override {}
        void sysExMessageParsed(const juce::uint8*, int, const juce::uint8*, int) override {}
        int count = 0;
    } sink;
    midi::MidiPacketParser parser(sink);
    // 1 << 20 is 1048576 clock bytes, each a one-byte short message; the count must match and the
    // stack must survive that many messages in one packet.
    const Bytes packet(1 << 20, 0xF8);
    parser.parsePacket(packet.data(), static_cast<int>(packet.size()));
    EXPECT_EQ(sink.count, 1 << 20);
}

// Every way of cutting a message into two packets yields the same message.
class MidiPacketParserSplit : public testing::TestWithParam<int>
{
};

TEST_P(MidiPacketParserSplit, AssemblesTheMessageWhereverItIsCut)
{
    // The eight-byte message from the first test, so every cut point can be checked against one
    // expected result.
    const Bytes message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7};
    RecordingSink sink;
    midi::MidiPacketParser parser(sink);
    const auto cut = static_cast<size_t>(GetParam());
    // The cut runs from 1 to 7, so both packets always hold at least one byte.
    parser.parsePacket(message.data(), static_cast<int>(cut));
    parser.parsePacket(message.data() + cut, static_cast<int>(message.size() - cut));
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.back().kind, "sysex");
    EXPECT_EQ(sink.events.back().message, message);
}

// testing::Range excludes its end, so the values are 1 through 7, one for each gap between the
// eight bytes.
INSTANTIATE_TEST_SUITE_P(CutPositions, MidiPacketParserSplit, testing::Range(1, 8));
} // namespace
