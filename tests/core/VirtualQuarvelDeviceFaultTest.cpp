/*
 * Drives the simulated device through a rig with a manual scheduler and checks each fault the
 * device can be given. exchange clears the rig's listener, sends one message, runs the scheduler
 * until nothing is pending and returns the SysEx messages that came back; tests that need timing
 * call send and advanceBy themselves. Faults are set per request kind, so the parameterized suites
 * check that every kind answers, can be silenced or refused, and is untouched by faults set on
 * other kinds. The remaining tests cover a refused dump not being stored, delays, truncation,
 * other maker or family codes, inserted clocks, extra messages, recovery after a count and split
 * packets.
 */
#include "midi/DeviceSearchMessage.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "support/ManualScheduler.h"
#include "support/VirtualDeviceRig.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;
using namespace p40716_midi;
using testsupport::toBytes;

// The family code the generator writes into requests and the analyzer expects in replies.
constexpr int kFaultFamily = 0x0144;
// The exact reply that a refused request produces, compared as a whole.
const Bytes nak{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x24, 0xF7};

class VirtualQuarvelDeviceFaultTest : public testing::Test
{
protected:
    // Clearing first keeps replies from an earlier exchange out of the result.
    std::vector<Bytes> exchange(const juce::MemoryBlock& message)
    {
        rig.listener.clear();
        rig.send(message);
        scheduler.runUntilIdle();
        return rig.listener.getSysExMessages();
    }

    void setFault(DeviceRequest request, VirtualDeviceFault fault) { rig.device->setFault(request, fault); }

    // Declared before rig, which is built with it; members initialize in declaration order, so
    // swapping the two would hand rig an unconstructed scheduler.
    testsupport::ManualScheduler scheduler;
    testsupport::VirtualDeviceRig rig{scheduler};
    // A generator for device 0 and the fault family.
    const SysExGenerator generator{0, kFaultFamily};
};

// Pairs the request kind that a fault is keyed on with a maker for the message that triggers it.
struct RequestCase
{
    const char* name;
    DeviceRequest request;
    std::function<juce::MemoryBlock(const SysExGenerator&)> create;
};

void PrintTo(const RequestCase& c, std::ostream* os)
{
    *os << c.name;
}

class VirtualQuarvelDeviceEveryRequest : public VirtualQuarvelDeviceFaultTest,
                                         public testing::WithParamInterface<RequestCase>
{
};

TEST_P(VirtualQuarvelDeviceEveryRequest, AnswersFaithfullyWithoutFault)
{
    const auto replies = exchange(GetParam().create(generator));
    ASSERT_EQ(replies.size(), 1u);
    // Exactly one reply, and it is not the refusal.
    EXPECT_NE(replies[0], nak);
}

TEST_P(VirtualQuarvelDeviceEveryRequest, CanBeSilenced)
{
    VirtualDeviceFault fault;
    fault.noReply = true;
    setFault(GetParam().request, fault);
    // Silenced, the request gets no SysEx at all; after clearFaults the same request is answered
    // once again.
    EXPECT_TRUE(exchange(GetParam().create(generator)).empty());
    rig.device->clearFaults();
    EXPECT_EQ(exchange(GetParam().create(generator)).size(), 1u);
}

TEST_P(VirtualQuarvelDeviceEveryRequest, CanBeRefused)
{
    VirtualDeviceFault fault;
    fault.negativeAck = true;
    setFault(GetParam().request, fault);
    EXPECT_EQ(exchange(GetParam().create(generator)), (std::vector<Bytes>{nak}));
}

// Every other kind is silenced, so any leak between kinds would drop this reply.
TEST_P(VirtualQuarvelDeviceEveryRequest, FaultsOfOtherKindsLeaveItAlone)
{
    VirtualDeviceFault fault;
    fault.noReply = true;
    for (int kind = 0; kind < kNumDeviceRequests; ++kind)
        if (kind != static_cast<int>(GetParam().request))
            setFault(static_cast<DeviceRequest>(kind), fault);
    EXPECT_EQ(exchange(GetParam().create(generator)).size(), 1u);
}

juce::MemoryBlock fromBytes(const Bytes& bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

// CurrentScaleDump and ScaleDump share DeviceRequest::TuneScaleDump, and both octave forms share
// TuneOctDump, so one fault covers each pair. The data dump carries 96 zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VirtualQuarvelDeviceEveryRequest,
    testing::Values(
        RequestCase{"Search", DeviceRequest::Search,
                    [](auto&) { return midi::DeviceSearchMessage::createRequest(0); }},
        RequestCase{"Identity", DeviceRequest::Identity, [](auto& g) { return g.createIdentityRequest(); }},
        RequestCase{"CurrentProgramRequest", DeviceRequest::CurrentProgramDumpRequest,
                    [](auto& g) { return g.createCurrentProgramDumpRequest(); }},
        RequestCase{"ProgramRequest", DeviceRequest::ProgramDumpRequest,
                    [](auto& g) { return g.createProgramDumpRequest(7); }},
        RequestCase{"ScaleRequest", DeviceRequest::TuneScaleDumpRequest,
                    [](auto& g) { return g.createTuneScaleDumpRequest(1); }},
        RequestCase{"OctaveRequest", DeviceRequest::TuneOctDumpRequest,
                    [](auto& g) { return g.createTuneOctDumpRequest(1); }},
        RequestCase{"DataRequest", DeviceRequest::DataDumpRequest,
                    [](auto& g) { return g.createDataDumpRequest(); }},
        RequestCase{"CurrentProgramDump", DeviceRequest::CurrentProgramDump,
                    [](auto& g) { return g.createCurrentProgramDump(p40716_data::ProgramData()); }},
        RequestCase{"ProgramDump", DeviceRequest::ProgramDump,
                    [](auto& g) { return g.createProgramDump(7, p40716_data::ProgramData()); }},
        RequestCase{"ScaleDump", DeviceRequest::TuneScaleDump,
                    [](auto& g) { return g.createTuneScaleDump(1, p40716_data::TuneScaleData()); }},
        RequestCase{"CurrentScaleDump", DeviceRequest::TuneScaleDump,
                    [](auto& g) { return g.createCurrentTuneScaleDump(p40716_data::TuneScaleData()); }},
        RequestCase{"OctaveDump", DeviceRequest::TuneOctDump,
                    [](auto& g) { return g.createTuneOctDump(1, p40716_data::TuneOctData()); }},
        RequestCase{"CurrentOctaveDump", DeviceRequest::TuneOctDump,
                    [](auto& g) { return g.createCurrentTuneOctDump(p40716_data::TuneOctData()); }},
        RequestCase{"DataDump", DeviceRequest::DataDump,
                    [](auto& g) { return g.createDataDump(fromBytes(Bytes(96, 0x00))); }}),
    [](const testing::TestParamInfo<RequestCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Program 3 must keep the initial name after its dump is refused.
TEST_F(VirtualQuarvelDeviceFaultTest, DoesNotStoreARefusedDump)
{
    VirtualDeviceFault fault;
    fault.negativeAck = true;
    setFault(DeviceRequest::ProgramDump, fault);
    p40716_data::ProgramData program;
    program.setName("Refused");
    exchange(generator.createProgramDump(3, program));
    EXPECT_EQ(rig.device->getProgram(3).getName(), p40716_data::ProgramData().getName());
}

// The reply is held back the full 2,000,000 microseconds: one microsecond short, nothing has
// arrived, and the next microsecond delivers it.
TEST_F(VirtualQuarvelDeviceFaultTest, DelaysItsReply)
{
    VirtualDeviceFault fault;
    fault.replyDelayMicros = 2000000;
    setFault(DeviceRequest::Identity, fault);
    rig.send(generator.createIdentityRequest());
    scheduler.advanceBy(1999999);
    EXPECT_TRUE(rig.listener.getSysExMessages().empty());
    scheduler.advanceBy(1);
    EXPECT_EQ(rig.listener.getSysExMessages().size(), 1u);
}

// A program dump reply has 522 bytes; cut to 521 it still ends with 0xF7, yet the analyzer reports
// it as Broken.
TEST_F(VirtualQuarvelDeviceFaultTest, TruncatesItsReplyToABrokenDump)
{
    VirtualDeviceFault fault;
    fault.truncateReplyTo = 521;
    setFault(DeviceRequest::ProgramDumpRequest, fault);
    const auto replies = exchange(generator.createProgramDumpRequest(0));
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].size(), 521u);
    EXPECT_EQ(replies[0].back(), 0xF7);
    EXPECT_EQ(MidiMessageAnalyzer(kFaultFamily).analyze(replies[0].data(), 521).kind, Broken);
}

class VirtualQuarvelDeviceDumpReply : public VirtualQuarvelDeviceFaultTest,
                                      public testing::WithParamInterface<RequestCase>
{
};

// What arrives when the last data byte is lost on the way: every byte before it, then 0xF7.
TEST_P(VirtualQuarvelDeviceDumpReply, OneByteShortLosesItsLastDataByteAndIsBroken)
{
    // The faithful reply comes first and gives the length from which one byte is cut.
    const auto faithful = exchange(GetParam().create(generator));
    ASSERT_EQ(faithful.size(), 1u);
    VirtualDeviceFault fault;
    // For a 522-byte dump this asks for 521 bytes.
    fault.truncateReplyTo = static_cast<int>(faithful[0].size()) - 1;
    setFault(GetParam().request, fault);

    const auto replies = exchange(GetParam().create(generator));

    ASSERT_EQ(replies.size(), 1u);
    // All but the last two bytes stay and 0xF7 follows, so a 522-byte dump becomes its first 520
    // bytes plus 0xF7 and loses the byte just before the terminator.
    Bytes expected(faithful[0].begin(), faithful[0].end() - 2);
    expected.push_back(0xF7);
    EXPECT_EQ(replies[0], expected);
    EXPECT_EQ(MidiMessageAnalyzer(kFaultFamily)
                  .analyze(replies[0].data(), static_cast<int>(replies[0].size()))
                  .kind,
              Broken);
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, VirtualQuarvelDeviceDumpReply,
    testing::Values(RequestCase{"CurrentProgram", DeviceRequest::CurrentProgramDumpRequest,
                                [](auto& g) { return g.createCurrentProgramDumpRequest(); }},
                    RequestCase{"Program", DeviceRequest::ProgramDumpRequest,
                                [](auto& g) { return g.createProgramDumpRequest(7); }},
                    RequestCase{"Scale", DeviceRequest::TuneScaleDumpRequest,
                                [](auto& g) { return g.createTuneScaleDumpRequest(1); }},
                    RequestCase{"Octave", DeviceRequest::TuneOctDumpRequest,
                                [](auto& g) { return g.createTuneOctDumpRequest(1); }}),
    [](const testing::TestParamInfo<RequestCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Each reply is compared whole against a fixed message, once with the maker overridden and once
// with the family.
TEST_F(VirtualQuarvelDeviceFaultTest, NamesAnotherMakerOrFamilyInTheIdentityReply)
{
    VirtualDeviceFault fault;
    fault.replyMakerId = 0x41;
    setFault(DeviceRequest::Identity, fault);
    EXPECT_EQ(exchange(generator.createIdentityRequest()),
              (std::vector<Bytes>{{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x41, 0x44, 0x01, 0x01, 0x00, 0x01, 0x00,
                                   0x00, 0x00, 0xF7}}));

    fault.replyMakerId = -1;
    fault.replyFamilyCode = 0x0145;
    setFault(DeviceRequest::Identity, fault);
    EXPECT_EQ(exchange(generator.createIdentityRequest()),
              (std::vector<Bytes>{{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x45, 0x01, 0x01, 0x00, 0x01, 0x00,
                                   0x00, 0x00, 0xF7}}));
}

// Parses the first 15 bytes of the search reply and checks only that its family code carries the
// override.
TEST_F(VirtualQuarvelDeviceFaultTest, NamesAnotherFamilyInTheSearchReply)
{
    VirtualDeviceFault fault;
    fault.replyFamilyCode = 0x0145;
    setFault(DeviceRequest::Search, fault);
    const auto replies = exchange(midi::DeviceSearchMessage::createRequest(2));
    ASSERT_EQ(replies.size(), 1u);
    midi::DeviceSearchMessage::Reply reply;
    ASSERT_TRUE(midi::DeviceSearchMessage::parseReply(replies[0].data(), 15, reply));
    EXPECT_EQ(reply.familyCode, 0x0145);
}

// Three clock bytes are injected at the given positions, yet the SysEx received equals the
// faithful dump, and the clocks arrive as three separate short messages of 0xF8.
TEST_F(VirtualQuarvelDeviceFaultTest, InsertsTimingClocksIntoItsReply)
{
    const auto faithful = exchange(generator.createProgramDumpRequest(0));
    VirtualDeviceFault fault;
    fault.clockBytesAt = {1, 260, 521};
    setFault(DeviceRequest::ProgramDumpRequest, fault);
    const auto replies = exchange(generator.createProgramDumpRequest(0));
    EXPECT_EQ(replies, faithful);
    EXPECT_EQ(rig.listener.getShortMessages(), (std::vector<Bytes>{{0xF8}, {0xF8}, {0xF8}}));
}

// The queued messages go out in order ahead of the real reply: first the identity request
// unchanged, then the dump of program 9, then the dump for program 0.
TEST_F(VirtualQuarvelDeviceFaultTest, SendsOtherMessagesBeforeItsReply)
{
    VirtualDeviceFault fault;
    fault.sendBeforeReply = {generator.createIdentityRequest(), generator.createProgramDump(9, {})};
    setFault(DeviceRequest::ProgramDumpRequest, fault);
    const auto replies = exchange(generator.createProgramDumpRequest(0));
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0], toBytes(generator.createIdentityRequest()));
    EXPECT_EQ(MidiMessageAnalyzer(kFaultFamily).analyze(replies[1].data(), 522).number, 9);
    EXPECT_EQ(MidiMessageAnalyzer(kFaultFamily).analyze(replies[2].data(), 522).number, 0);
}

// remainingAnswers of 2 silences two requests, and the third is answered normally.
TEST_F(VirtualQuarvelDeviceFaultTest, RecoversAfterTheGivenNumberOfAnswers)
{
    VirtualDeviceFault fault;
    fault.noReply = true;
    fault.remainingAnswers = 2;
    setFault(DeviceRequest::Identity, fault);
    EXPECT_TRUE(exchange(generator.createIdentityRequest()).empty());
    EXPECT_TRUE(exchange(generator.createIdentityRequest()).empty());
    EXPECT_EQ(exchange(generator.createIdentityRequest()).size(), 1u);
}

// Three cut points give four data packets, while the listener still receives one 522-byte SysEx.
TEST_F(VirtualQuarvelDeviceFaultTest, SplitsItsReplyIntoSeveralPackets)
{
    VirtualDeviceFault fault;
    fault.splitReplyAt = {100, 200, 300};
    setFault(DeviceRequest::ProgramDumpRequest, fault);
    const auto replies = exchange(generator.createProgramDumpRequest(0));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 522u);
    int packets = 0;
    for (const auto& event : rig.listener.getEvents())
        packets += event.callback == "data" ? 1 : 0;
    EXPECT_EQ(packets, 4);
}

// Cut at any byte, the dump arrives once and whole, after the packet that ends it.
class VirtualQuarvelDeviceSplit : public VirtualQuarvelDeviceFaultTest,
                                  public testing::WithParamInterface<int>
{
};

TEST_P(VirtualQuarvelDeviceSplit, DeliversTheWholeDumpOnce)
{
    // The lambda is called at once, so setProgram receives a named program built in place, and
    // both requests below read that stored program.
    rig.device->setProgram(0,
                           []
                           {
                               p40716_data::ProgramData program;
                               program.setName("Split");
                               return program;
                           }());
    const auto faithful = exchange(generator.createProgramDumpRequest(0));
    ASSERT_EQ(faithful.size(), 1u);

    VirtualDeviceFault fault;
    fault.splitReplyAt = {GetParam()};
    setFault(DeviceRequest::ProgramDumpRequest, fault);
    // The listener is cleared by hand because this test inspects every event, not only the SysEx
    // that exchange returns.
    rig.listener.clear();
    rig.send(generator.createProgramDumpRequest(0));
    scheduler.runUntilIdle();

    using RecordedEvent = testsupport::RecordingMidiListener::Event;
    // Converted to long for the iterator arithmetic below.
    const auto at = static_cast<long>(GetParam());
    const Bytes& dump = faithful[0];
    // A cut at byte n gives bytes 0 to n - 1 in one packet and the rest in the next, and only then
    // the whole dump arrives as one sysex event.
    EXPECT_EQ(rig.listener.getEvents(),
              (std::vector<RecordedEvent>{{"data", Bytes(dump.begin(), dump.begin() + at)},
                                          {"data", Bytes(dump.begin() + at, dump.end())},
                                          {"sysex", dump}}));
}

// Range(1, 522) excludes 522, so cut points run from 1 to 521 and both packets of the 522-byte
// dump hold at least one byte.
INSTANTIATE_TEST_SUITE_P(EveryByte, VirtualQuarvelDeviceSplit, testing::Range(1, 522));
} // namespace
