/*
 * Drives a VirtualQuarvelDevice through a VirtualDeviceRig and checks the system-exclusive and
 * short messages it sends back: identity and search replies, program, tuning and data dumps,
 * acknowledgements and refusals, write protection, logging of what it receives, and timing on a
 * byte-paced wire. Most tests use a ManualScheduler, so replies appear only when the test runs or
 * advances it, and the rig's listener collects them. The last three tests use a RealTimeScheduler
 * instead and wait on the clock, one of them with requests sent from two threads at once. Replies
 * are checked either byte for byte or through a MidiMessageAnalyzer built with the same family the
 * generator uses.
 */
#include "midi/DeviceSearchMessage.h"
#include "midi/MidiMessageQueue.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "support/ManualScheduler.h"
#include "support/VirtualDeviceRig.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;
using namespace p40716_midi;
using testsupport::toBytes;

// Family given to every generator and analyzer here; a generator built with 0x0145 produces
// requests this device ignores.
constexpr int kDeviceFamily = 0x0144;

// Fills each image byte with seed + 3·i truncated to 8 bits, so seed 7 gives 7, 10, 13 and so on;
// different seeds give images the tests can tell apart, and calling it again with the same seed
// rebuilds the expected image.
p40716_data::ProgramData programWithBytes(juce::uint8 seed)
{
    p40716_data::ProgramData::Image image;
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8>(seed + i * 3);
    p40716_data::ProgramData program;
    program.setImage(image);
    return program;
}

// Copies the image into a byte vector so expected and received payloads compare directly with
// EXPECT_EQ.
Bytes deviceImageOf(const p40716_data::ProgramData& program)
{
    return Bytes(program.getImage().begin(), program.getImage().end());
}

class VirtualQuarvelDeviceTest : public testing::Test
{
protected:
    // Sends the message and lets the device answer; returns the system-exclusive replies.
    std::vector<Bytes> exchange(const juce::MemoryBlock& message)
    {
        // Cleared first so the result holds only the replies to this message, not leftovers from
        // an earlier exchange.
        rig.listener.clear();
        rig.send(message);
        // runUntilIdle delivers every reply the send scheduled before the listener is read.
        scheduler.runUntilIdle();
        return rig.listener.getSysExMessages();
    }

    AnalyzedInformation analyze(const Bytes& message) const
    {
        return MidiMessageAnalyzer(kDeviceFamily).analyze(message.data(), static_cast<int>(message.size()));
    }

    testsupport::ManualScheduler scheduler;
    testsupport::VirtualDeviceRig rig{scheduler};
    // Members are built in declaration order: the rig needs the scheduler, and this reference
    // binds to the device the rig already owns, so scheduler, rig and device must stay in this
    // order.
    VirtualQuarvelDevice& device = *rig.device;
    // Channel 0 and the test family, which a freshly built device answers.
    const SysExGenerator generator{0, kDeviceFamily};
};

// Replies for an accepted write and for a refused request; the two differ only in byte 6.
const Bytes ack{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7};
const Bytes deviceNak{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x24, 0xF7};

TEST_F(VirtualQuarvelDeviceTest, AnswersTheIdentityRequest)
{
    EXPECT_EQ(exchange(generator.createIdentityRequest()),
              (std::vector<Bytes>{{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x44, 0x01, 0x01, 0x00, 0x01, 0x00,
                                   0x00, 0x00, 0xF7}}));
}

TEST_F(VirtualQuarvelDeviceTest, TellsItsGlobalChannelMemberAndVersionInTheIdentityReply)
{
    device.setGlobalChannel(9);
    device.setMemberCode(0x0203);
    device.setVersion({{0x01, 0x02, 0x03, 0x04}});
    EXPECT_EQ(exchange(generator.createIdentityRequest()),
              (std::vector<Bytes>{{0xF0, 0x7E, 0x09, 0x06, 0x02, 0x42, 0x44, 0x01, 0x03, 0x02, 0x01, 0x02,
                                   0x03, 0x04, 0xF7}}));
    // With the global channel at 9, an identity request on channel 9 is answered and one on
    // channel 3 gets no reply at all.
    EXPECT_EQ(exchange(juce::MemoryBlock(Bytes{0xF0, 0x7E, 0x09, 0x06, 0x01, 0xF7}.data(), 6)).size(), 1u);
    EXPECT_TRUE(exchange(juce::MemoryBlock(Bytes{0xF0, 0x7E, 0x03, 0x06, 0x01, 0xF7}.data(), 6)).empty());
}

TEST_F(VirtualQuarvelDeviceTest, AnswersTheSearchRequestWithItsEcho)
{
    // The number given to createRequest, here 3, comes back in the reply as its echo.
    EXPECT_EQ(exchange(midi::DeviceSearchMessage::createRequest(3)),
              (std::vector<Bytes>{{0xF0, 0x42, 0x50, 0x01, 0x00, 0x03, 0x44, 0x01, 0x01, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0xF7}}));
}

TEST_F(VirtualQuarvelDeviceTest, SendsTheRequestedProgram)
{
    device.setProgram(42, programWithBytes(7));
    const auto replies = exchange(generator.createProgramDumpRequest(42));
    ASSERT_EQ(replies.size(), 1u);
    // A stored-program dump is 522 bytes, two more than the current-program dump below; byte 7
    // carries the program number, 42 being 0x2A.
    ASSERT_EQ(replies[0].size(), 522u);
    EXPECT_EQ(Bytes(replies[0].begin(), replies[0].begin() + 9),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x4C, 0x2A, 0x00}));
    const auto information = analyze(replies[0]);
    EXPECT_EQ(information.number, 42);
    EXPECT_EQ(toBytes(information.payload), deviceImageOf(programWithBytes(7)));
}

TEST_F(VirtualQuarvelDeviceTest, KeepsInitialProgramsUntilTold)
{
    // Program 99 was never set, so its dump holds a default-constructed ProgramData; with the
    // refusal of 100 below, 99 is the highest index served.
    const auto replies = exchange(generator.createProgramDumpRequest(99));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(toBytes(analyze(replies[0]).payload), deviceImageOf(p40716_data::ProgramData()));
}

TEST_F(VirtualQuarvelDeviceTest, RefusesAProgramItDoesNotHave)
{
    EXPECT_EQ(exchange(generator.createProgramDumpRequest(100)), (std::vector<Bytes>{deviceNak}));
}

TEST_F(VirtualQuarvelDeviceTest, IgnoresMessagesOnOtherChannelsOrOfOtherFamilies)
{
    // A request on another channel or from another family gets no reply, not even a refusal; once
    // the global channel is 1, channel 1 is answered.
    EXPECT_TRUE(exchange(SysExGenerator(1, kDeviceFamily).createProgramDumpRequest(0)).empty());
    EXPECT_TRUE(exchange(SysExGenerator(0, 0x0145).createProgramDumpRequest(0)).empty());
    device.setGlobalChannel(1);
    EXPECT_EQ(exchange(SysExGenerator(1, kDeviceFamily).createProgramDumpRequest(0)).size(), 1u);
}

TEST_F(VirtualQuarvelDeviceTest, SendsTheCurrentProgram)
{
    device.setCurrentProgram(programWithBytes(1));
    const auto replies = exchange(generator.createCurrentProgramDumpRequest());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 520u);
    EXPECT_EQ(analyze(replies[0]).kind, CurrentProgramDump);
    EXPECT_EQ(toBytes(analyze(replies[0]).payload), deviceImageOf(programWithBytes(1)));
}

TEST_F(VirtualQuarvelDeviceTest, SendsUserScalesAndOctaves)
{
    p40716_data::TuneScaleData scale;
    scale.setSemitone(60, 0x41);
    device.setTuneScale(3, scale);
    auto replies = exchange(generator.createTuneScaleDumpRequest(3));
    ASSERT_EQ(replies.size(), 1u);
    // 393 bytes = 8 header bytes + 128 notes × 3 bytes + the end byte; byte 7 holds the scale
    // index and note n starts at byte 8 + 3n.
    ASSERT_EQ(replies[0].size(), 393u);
    EXPECT_EQ(replies[0][7], 0x03);
    EXPECT_EQ(replies[0][8 + 60 * 3], 0x41);

    p40716_data::TuneOctData octave;
    octave.setSemitone(11, 0x7F);
    device.setTuneOct(5, octave);
    replies = exchange(generator.createTuneOctDumpRequest(5));
    ASSERT_EQ(replies.size(), 1u);
    // 45 = 8 + 12 × 3 + 1 for the twelve octave entries, laid out the same way as the scale.
    ASSERT_EQ(replies[0].size(), 45u);
    EXPECT_EQ(replies[0][7], 0x05);
    EXPECT_EQ(replies[0][8 + 11 * 3], 0x7F);

    // Index 6 is refused for both kinds, while 3 and 5 were served.
    EXPECT_EQ(exchange(generator.createTuneScaleDumpRequest(6)), (std::vector<Bytes>{deviceNak}));
    EXPECT_EQ(exchange(generator.createTuneOctDumpRequest(6)), (std::vector<Bytes>{deviceNak}));
}

TEST_F(VirtualQuarvelDeviceTest, ExchangesTheDataBlock)
{
    auto replies = exchange(generator.createDataDumpRequest());
    ASSERT_EQ(replies.size(), 1u);
    // The data block starts as 96 zero bytes inside a 118-byte message; a full 96-byte write is
    // acknowledged and replaces it.
    EXPECT_EQ(replies[0].size(), 118u);
    EXPECT_EQ(toBytes(analyze(replies[0]).payload), Bytes(96, 0x00));

    Bytes data(96, 0x00);
    data[5] = 0xAB;
    EXPECT_EQ(exchange(generator.createDataDump(juce::MemoryBlock(data.data(), data.size()))),
              (std::vector<Bytes>{ack}));
    EXPECT_EQ(toBytes(device.getDataBlock()), data);
}

TEST_F(VirtualQuarvelDeviceTest, StoresAProgramDumpAndAcknowledgesIt)
{
    // Program 12 is stored and acknowledged; 100 is out of range and refused, as with dump
    // requests.
    EXPECT_EQ(exchange(generator.createProgramDump(12, programWithBytes(9))), (std::vector<Bytes>{ack}));
    EXPECT_EQ(deviceImageOf(device.getProgram(12)), deviceImageOf(programWithBytes(9)));
    EXPECT_EQ(exchange(generator.createProgramDump(100, programWithBytes(9))),
              (std::vector<Bytes>{deviceNak}));
}

TEST_F(VirtualQuarvelDeviceTest, RefusesWritesToMemoryWhileWriteProtected)
{
    // With write protection on, each dump into stored memory is refused and leaves it unchanged:
    // program 12 and tune scale 2 stay default.
    device.setWriteProtect(true);
    EXPECT_EQ(exchange(generator.createProgramDump(12, programWithBytes(9))),
              (std::vector<Bytes>{deviceNak}));
    EXPECT_EQ(deviceImageOf(device.getProgram(12)), deviceImageOf(p40716_data::ProgramData()));

    p40716_data::TuneScaleData scale;
    scale.setSemitone(0, 0x05);
    EXPECT_EQ(exchange(generator.createTuneScaleDump(2, scale)), (std::vector<Bytes>{deviceNak}));
    p40716_data::TuneOctData octave;
    octave.setSemitone(0, 0x05);
    EXPECT_EQ(exchange(generator.createTuneOctDump(2, octave)), (std::vector<Bytes>{deviceNak}));
    EXPECT_EQ(exchange(generator.createDataDump(juce::MemoryBlock(96, true))),
              (std::vector<Bytes>{deviceNak}));
    EXPECT_EQ(device.getTuneScale(2), p40716_data::TuneScaleData());
}

TEST_F(VirtualQuarvelDeviceTest, TakesDumpsIntoTheCurrentProgramWhileWriteProtected)
{
    // Write protection does not cover the current program or the current tuning addressed with
    // sysex::kCurrentTuningIndex; these dumps are acknowledged, and stored scale 0 stays default.
    device.setWriteProtect(true);
    EXPECT_EQ(exchange(generator.createCurrentProgramDump(programWithBytes(4))), (std::vector<Bytes>{ack}));
    EXPECT_EQ(deviceImageOf(device.getCurrentProgram()), deviceImageOf(programWithBytes(4)));

    p40716_data::TuneScaleData scale;
    scale.setSemitone(127, 0x10);
    EXPECT_EQ(exchange(generator.createCurrentTuneScaleDump(scale)), (std::vector<Bytes>{ack}));
    EXPECT_EQ(device.getTuneScale(sysex::kCurrentTuningIndex).getNotes(), scale.getNotes());
    EXPECT_EQ(device.getTuneScale(0).getNotes(), p40716_data::TuneScaleData().getNotes());

    p40716_data::TuneOctData octave;
    octave.setFraction(3, 0x1234);
    EXPECT_EQ(exchange(generator.createCurrentTuneOctDump(octave)), (std::vector<Bytes>{ack}));
    EXPECT_EQ(device.getTuneOct(sysex::kCurrentTuningIndex).getNotes(), octave.getNotes());
}

TEST_F(VirtualQuarvelDeviceTest, StoresUserScalesAndOctaves)
{
    p40716_data::TuneScaleData scale;
    scale.setSemitone(5, 0x22);
    EXPECT_EQ(exchange(generator.createTuneScaleDump(5, scale)), (std::vector<Bytes>{ack}));
    EXPECT_EQ(device.getTuneScale(5).getNotes(), scale.getNotes());
    p40716_data::TuneOctData octave;
    octave.setSemitone(5, 0x22);
    EXPECT_EQ(exchange(generator.createTuneOctDump(0, octave)), (std::vector<Bytes>{ack}));
    EXPECT_EQ(device.getTuneOct(0).getNotes(), octave.getNotes());
    EXPECT_EQ(exchange(generator.createTuneOctDump(6, octave)), (std::vector<Bytes>{deviceNak}));
}

TEST_F(VirtualQuarvelDeviceTest, RefusesABrokenDump)
{
    auto dump = generator.createProgramDump(3, programWithBytes(2));
    // Cuts the 522-byte dump to 520 and puts the end byte at the new last position, so the message
    // is still framed but too short; the device refuses it and program 3 keeps its default.
    dump.setSize(520);
    dump[519] = static_cast<char>(0xF7);
    EXPECT_EQ(exchange(dump), (std::vector<Bytes>{deviceNak}));
    EXPECT_EQ(deviceImageOf(device.getProgram(3)), deviceImageOf(p40716_data::ProgramData()));
}

TEST_F(VirtualQuarvelDeviceTest, LogsWhatItReceives)
{
    // The log keeps both the identity request and a note-on sent straight through rig.midi, in
    // arrival order, as raw bytes.
    exchange(generator.createIdentityRequest());
    rig.midi->sendShortMessage(0x90, 0x3C, 0x64);
    const auto received = device.getReceivedMessages();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(toBytes(received[0]), (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    EXPECT_EQ(toBytes(received[1]), (Bytes{0x90, 0x3C, 0x64}));
    device.clearReceivedMessages();
    EXPECT_TRUE(device.getReceivedMessages().empty());
}

TEST_F(VirtualQuarvelDeviceTest, PlaysNotes)
{
    // The channel, 0 to 15, goes into the low nibble of the status byte, so channel 2 gives 0x92
    // and 15 gives 0x8F; a velocity of 0 is sent as given.
    device.sendNoteOn(2, 60, 100);
    device.sendNoteOn(0, 61, 0);
    device.sendNoteOff(15, 60, 64);
    scheduler.runUntilIdle();
    EXPECT_EQ(rig.listener.getShortMessages(),
              (std::vector<Bytes>{{0x92, 0x3C, 0x64}, {0x90, 0x3D, 0x00}, {0x8F, 0x3C, 0x40}}));
}

TEST_F(VirtualQuarvelDeviceTest, SendsDumpsOnItsOwn)
{
    device.setProgram(5, programWithBytes(5));
    // Dumps the device starts itself come out in call order; the analyzer reports the current
    // tuning scale with number 0x7F.
    device.sendProgramDump(5);
    device.sendTuneScaleDump(sysex::kCurrentTuningIndex);
    device.sendTuneOctDump(1);
    device.sendCurrentProgramDump();
    scheduler.runUntilIdle();
    const auto messages = rig.listener.getSysExMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(analyze(messages[0]).number, 5);
    EXPECT_EQ(toBytes(analyze(messages[0]).payload), deviceImageOf(programWithBytes(5)));
    EXPECT_EQ(analyze(messages[1]).number, 0x7F);
    EXPECT_EQ(analyze(messages[2]).kind, TuneOctDump);
    EXPECT_EQ(analyze(messages[3]).kind, CurrentProgramDump);
}

TEST_F(VirtualQuarvelDeviceTest, RepliesOnlyWhenTheSchedulerRuns)
{
    // send only schedules the reply; nothing reaches the listener until runDue delivers what is
    // due.
    rig.send(generator.createIdentityRequest());
    EXPECT_TRUE(rig.listener.getSysExMessages().empty());
    scheduler.runDue();
    EXPECT_EQ(rig.listener.getSysExMessages().size(), 1u);
}

TEST_F(VirtualQuarvelDeviceTest, CancelsItsPendingRepliesWhenDestroyed)
{
    rig.send(generator.createIdentityRequest());
    // Exactly one reply is pending; destroying the device through reset removes it, so running the
    // scheduler afterwards delivers nothing.
    EXPECT_EQ(scheduler.getNumPending(), 1);
    rig.device.reset();
    EXPECT_EQ(scheduler.getNumPending(), 0);
    scheduler.runUntilIdle();
    EXPECT_TRUE(rig.listener.getSysExMessages().empty());
}

// The wire carries 31,250 baud: every byte takes 320 microseconds, in both directions.
TEST_F(VirtualQuarvelDeviceTest, TakesItsTimeOnASlowWire)
{
    device.setBytePeriodMicros(VirtualQuarvelDevice::kMidiBytePeriodMicros);
    // A raw client's output port is used so the test can see when the send-completion callback
    // fires.
    auto client = rig.service.createClient("raw", nullptr);
    auto output = client->createOutputPort("out", 0);
    bool sent = false;
    const auto request = generator.createProgramDumpRequest(0); // 10 bytes: 3,200 us
    output->sendSysEx(static_cast<const juce::uint8*>(request.getData()), 10, [&sent] { sent = true; });

    // Each advance stops one microsecond short of a boundary to show nothing happens early; the
    // reply follows the sent request, so it lands at 3,200 + 167,040 = 170,240 µs.
    scheduler.advanceBy(3199);
    EXPECT_FALSE(sent);
    scheduler.advanceBy(1);
    EXPECT_TRUE(sent);

    // The 522-byte reply takes 167,040 us more.
    scheduler.advanceBy(167039);
    EXPECT_TRUE(rig.listener.getSysExMessages().empty());
    scheduler.advanceBy(1);
    EXPECT_EQ(rig.listener.getSysExMessages().size(), 1u);
    EXPECT_EQ(scheduler.nowMicros(), 170240);
}

TEST_F(VirtualQuarvelDeviceTest, QueuesMessagesOnTheSlowWire)
{
    // Each 3-byte note message takes 3 × 320 = 960 µs and the second waits for the first, so they
    // arrive at 960 and 1,920 µs.
    device.setBytePeriodMicros(VirtualQuarvelDevice::kMidiBytePeriodMicros);
    device.sendNoteOn(0, 60, 100);
    device.sendNoteOff(0, 60, 0);
    scheduler.advanceBy(959);
    EXPECT_TRUE(rig.listener.getShortMessages().empty());
    scheduler.advanceBy(1);
    EXPECT_EQ(rig.listener.getShortMessages().size(), 1u);
    scheduler.advanceBy(959);
    EXPECT_EQ(rig.listener.getShortMessages().size(), 1u);
    scheduler.advanceBy(1);
    EXPECT_EQ(rig.listener.getShortMessages().size(), 2u);
}

// Two synthesizers of the family on different port pairs: each answers the search on its
// own output, and a slower one answers later.
TEST(VirtualQuarvelDevicePair, AnswerTheSearchOnTheirOwnPortsInTheOrderOfTheirReplies)
{
    testsupport::ManualScheduler scheduler;
    midi::VirtualMidiService service;
    auto& firstSource = service.addSource("quarvel A - MIDI OUT");
    auto& firstDestination = service.addDestination("quarvel A - MIDI IN");
    auto& secondSource = service.addSource("quarvel B - MIDI OUT");
    auto& secondDestination = service.addDestination("quarvel B - MIDI IN");
    VirtualQuarvelDevice first(scheduler, firstSource, firstDestination);
    VirtualQuarvelDevice second(scheduler, secondSource, secondDestination);
    // Only the first device's search reply is delayed by 1,000 µs, so the second device answers
    // first and the log follows reply time, not send order.
    VirtualDeviceFault slow;
    slow.replyDelayMicros = 1000;
    first.setFault(DeviceRequest::Search, slow);

    // Records, in one shared log, which input port, 0 or 1, each packet came in on.
    struct Arrivals : midi::MidiPacketReceiver
    {
        Arrivals(std::vector<std::pair<int, Bytes>>& logToUse, int inputToUse)
            : log(logToUse), input(inputToUse)
        {
        }
        void packetReceived(const juce::uint8* data, int length) override
        {
            log.emplace_back(input, Bytes(data, data + length));
        }
        std::vector<std::pair<int, Bytes>>& log;
        int input;
    };
    std::vector<std::pair<int, Bytes>> log;
    Arrivals fromFirst(log, 0), fromSecond(log, 1);
    auto client = service.createClient("scanner", nullptr);
    auto input0 = client->createInputPort("in", fromFirst);
    auto input1 = client->createInputPort("in", fromSecond);
    // Input 0 listens to source 0 and input 1 to source 1, and the search on output n carries echo
    // n, so each reply's echo must match the port it arrived on.
    ASSERT_TRUE(input0->connectSource(0));
    ASSERT_TRUE(input1->connectSource(1));
    for (int output = 0; output < 2; ++output)
    {
        const auto request = midi::DeviceSearchMessage::createRequest(output);
        client->createOutputPort("out", output)
            ->sendSysEx(static_cast<const juce::uint8*>(request.getData()), 6, nullptr);
    }
    scheduler.runUntilIdle();

    ASSERT_EQ(log.size(), 2u);
    midi::DeviceSearchMessage::Reply reply;
    EXPECT_EQ(log[0].first, 1);
    // 15 is the length of a search reply, as the byte-for-byte search test shows.
    ASSERT_TRUE(midi::DeviceSearchMessage::parseReply(log[0].second.data(), 15, reply));
    EXPECT_EQ(reply.echo, 1);
    EXPECT_EQ(log[1].first, 0);
    ASSERT_TRUE(midi::DeviceSearchMessage::parseReply(log[1].second.data(), 15, reply));
    EXPECT_EQ(reply.echo, 0);
}

TEST(VirtualQuarvelDeviceRealTime, AnswersOnTheSchedulerThread)
{
    midi::RealTimeScheduler scheduler;
    testsupport::VirtualDeviceRig rig(scheduler);
    struct QueueingListener : CVTRMidiListener
    {
        // Called on the scheduler's thread, so the message goes through a MidiMessageQueue and the
        // test thread waits up to 5,000 ms for it.
        void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override { queue.push(message); }
        midi::MidiMessageQueue queue;
    } queueing;
    rig.midi->addListener(&queueing);
    rig.send(SysExGenerator(0, kDeviceFamily).createIdentityRequest());
    ASSERT_TRUE(queueing.queue.waitUntilNotEmpty(midi::MidiClock::getSystemClock(), 5000));
    EXPECT_EQ(MidiMessageAnalyzer(kDeviceFamily).analyze(queueing.queue.pop()).kind, IdentityReply);
    rig.midi->removeListener(&queueing);
}
} // namespace

namespace
{
// Exchanges and live transmitters send from several threads at once.
TEST(VirtualQuarvelDeviceRealTime, AnswersRequestsFromSeveralThreadsWhole)
{
    midi::RealTimeScheduler scheduler;
    testsupport::VirtualDeviceRig rig(scheduler);
    // Two threads each request programs 0 to 49; every number must be answered exactly twice,
    // which shows no reply is lost or merged with another when sends overlap.
    constexpr int kPerThread = 50;
    auto sendRequests = [&rig]
    {
        const SysExGenerator generator(0, kDeviceFamily);
        for (int i = 0; i < kPerThread; ++i)
            rig.send(generator.createProgramDumpRequest(i));
    };
    std::thread first(sendRequests), second(sendRequests);
    first.join();
    second.join();

    // Polls every millisecond for at most five seconds until all 100 replies arrive; the count is
    // then asserted either way.
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    while (rig.listener.getSysExMessages().size() < 2 * kPerThread &&
           juce::Time::getMillisecondCounter() < deadline)
        juce::Thread::sleep(1);
    const auto replies = rig.listener.getSysExMessages();
    ASSERT_EQ(replies.size(), 2u * kPerThread);
    std::vector<int> counts(kPerThread, 0);
    for (const auto& reply : replies)
    {
        const auto information =
            MidiMessageAnalyzer(kDeviceFamily).analyze(reply.data(), static_cast<int>(reply.size()));
        // Asserted first so counts is indexed only with the number of a program dump.
        ASSERT_EQ(information.kind, ProgramDump);
        ++counts[static_cast<size_t>(information.number)];
    }
    EXPECT_EQ(counts, std::vector<int>(kPerThread, 2));
}
} // namespace
