/*
 * Drives CVTRMidi against an in-memory VirtualMidiService. The fixture adds two sources and two
 * destinations, attaches a recording far end to destination 0 and registers a recording listener;
 * each test then creates the client and opens ports by index or by name. Bytes pushed from a
 * source reach the listener as packet, system-exclusive and short-message events, while bytes sent
 * go to the far end, whose completion callback reports the sent length. A fake clock measures how
 * long a send waits for that completion. Ports open only after createClient, and setup changes are
 * heard only while a client exists.
 */
#include "midi/CVTRMidi.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/FakeMidiClock.h"
#include "support/RecordingMidiListener.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

// The far end of a destination: records what arrives; holds the completions when asked.
class RecordingFarEnd : public midi::VirtualMidiFarEnd
{
public:
    // The completion is called at once unless holdCompletions is set; held completions are run
    // later by the test to model a slow or late send.
    void receiveFromHost(const juce::uint8* data, int length, std::function<void()> sent) override
    {
        received.emplace_back(data, data + length);
        if (holdCompletions && sent)
            heldCompletions.push_back(std::move(sent));
        else if (sent)
            sent();
    }

    std::vector<Bytes> received;
    bool holdCompletions = false;
    std::vector<std::function<void()>> heldCompletions;
};

class CVTRMidiTest : public testing::Test
{
protected:
    CVTRMidiTest()
    {
        service.addSource("quarvel - MIDI OUT");
        // The same name is both a source and a destination, so a lookup by name must search the
        // right list.
        service.addSource("Other Synth - Port 1");
        service.addDestination("quarvel - MIDI IN");
        service.addDestination("Other Synth - Port 1");
        service.getDestination(0)->attach(farEnd);
        midi = std::make_unique<CVTRMidi>(service, clock);
        clock.setAutoAdvance(0);
        midi->addListener(&listener);
    }

    ~CVTRMidiTest() override
    {
        // CVTRMidi is destroyed first and the far end is then detached; service is declared before
        // farEnd and so outlives it, and detaching keeps the destination from holding a far end
        // that is about to be destroyed.
        midi.reset();
        service.getDestination(0)->detach(farEnd);
    }

    void sendFromDevice(int source, const Bytes& packet)
    {
        service.getSource(source)->sendPacket(packet.data(), static_cast<int>(packet.size()));
    }

    midi::VirtualMidiService service;
    RecordingFarEnd farEnd;
    testsupport::FakeMidiClock clock;
    testsupport::RecordingMidiListener listener;
    std::unique_ptr<CVTRMidi> midi;
};

TEST_F(CVTRMidiTest, CreatesOneClientOnly)
{
    EXPECT_TRUE(midi->createClient("MidiDevice"));
    // A second create fails with a reason, disposing succeeds both times even with no client left,
    // and a new client can then be made.
    EXPECT_FALSE(midi->createClient("MidiDevice"));
    EXPECT_EQ(midi->getLastFailureReason(), "Client is already created.");
    EXPECT_TRUE(midi->disposeClient());
    EXPECT_TRUE(midi->disposeClient());
    EXPECT_TRUE(midi->createClient("MidiDevice"));
}

TEST_F(CVTRMidiTest, ListsCompositePortNamesByIndex)
{
    EXPECT_EQ(midi->getNumberOfSources(), 2);
    EXPECT_EQ(midi->getNumberOfDestinations(), 2);
    EXPECT_EQ(midi->getSourceName(1), "Other Synth - Port 1");
    EXPECT_EQ(midi->getDestinationName(0), "quarvel - MIDI IN");
    // Indices outside 0 to count - 1, here 2 and -1, give an empty name instead of failing.
    EXPECT_EQ(midi->getSourceName(2), "");
    EXPECT_EQ(midi->getSourceName(-1), "");
}

TEST_F(CVTRMidiTest, OpeningAnInputAtTheNumberOfSourcesFails)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    // Index 2 equals the number of sources, one past the last.
    EXPECT_FALSE(midi->openInput(2));
    EXPECT_EQ(midi->getLastFailureReason(), "Not found MIDI IN device.");
    EXPECT_FALSE(midi->openInput(-1));
    EXPECT_FALSE(midi->isInputOpen());
}

TEST_F(CVTRMidiTest, OpeningAnInputTwiceFailsWithoutTouchingTheOpenPort)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    // The failed open leaves port 0 open: the note from source 0 arrives and the one from source 1
    // does not.
    EXPECT_FALSE(midi->openInput(1));
    EXPECT_EQ(midi->getLastFailureReason(), "MIDI IN already opened.");
    sendFromDevice(0, {0x90, 0x3C, 0x64});
    sendFromDevice(1, {0x90, 0x3D, 0x64});
    EXPECT_EQ(listener.getShortMessages(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));
}

TEST_F(CVTRMidiTest, OpensNothingWithoutAClient)
{
    // Without a client, both opens fail with the reasons shown.
    EXPECT_FALSE(midi->openInput(0));
    EXPECT_EQ(midi->getLastFailureReason(), "Faild to MIDIInputPortCreate().");
    EXPECT_FALSE(midi->openOutput(0));
    EXPECT_EQ(midi->getLastFailureReason(), "Faild to MIDIOutputPortCreate().");
}

TEST_F(CVTRMidiTest, OpensOutputsByIndexOnce)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    EXPECT_FALSE(midi->openOutput(2));
    EXPECT_EQ(midi->getLastFailureReason(), "Not found MIDI Out device.");
    EXPECT_TRUE(midi->openOutput(0));
    EXPECT_FALSE(midi->openOutput(1));
    EXPECT_EQ(midi->getLastFailureReason(), "MIDI OUT already opened.");
    // Once the output is closed, a different destination can be opened.
    midi->closeOutput();
    EXPECT_FALSE(midi->isOutputOpen());
    EXPECT_TRUE(midi->openOutput(1));
}

TEST_F(CVTRMidiTest, OpensPortsByTheirExactNames)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    // A partial name does not match, and "quarvel - MIDI OUT" is a source, not a destination, so
    // both fail.
    EXPECT_FALSE(midi->openInputByName("quarvel"));
    EXPECT_FALSE(midi->openOutputByName("quarvel - MIDI OUT"));
    EXPECT_TRUE(midi->openInputByName("Other Synth - Port 1"));
    EXPECT_TRUE(midi->openOutputByName("quarvel - MIDI IN"));
    sendFromDevice(1, {0xC0, 0x05});
    EXPECT_EQ(listener.getShortMessages(), (std::vector<Bytes>{{0xC0, 0x05}}));
}

TEST_F(CVTRMidiTest, DeliversEachPacketAndTheCompleteMessage)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    // One system-exclusive message split over three packets. Each packet is reported as received
    // up to the 0xF7 that ends the message, then the whole message is reported, then the clock
    // byte 0xF8 from the same packet as a short message.
    sendFromDevice(0, {0xF0, 0x42});
    sendFromDevice(0, {0x30, 0x00});
    sendFromDevice(0, {0x01, 0xF7, 0xF8});
    using Event = testsupport::RecordingMidiListener::Event;
    EXPECT_EQ(listener.getEvents(), (std::vector<Event>{{"data", {0xF0, 0x42}},
                                                        {"data", {0x30, 0x00}},
                                                        {"data", {0x01, 0xF7}},
                                                        {"sysex", {0xF0, 0x42, 0x30, 0x00, 0x01, 0xF7}},
                                                        {"short", {0xF8}}}));
}

TEST_F(CVTRMidiTest, ClosedInputDeliversNothing)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    // Once the input is closed, nothing from the source reaches the listener.
    midi->closeInput();
    EXPECT_FALSE(midi->isInputOpen());
    sendFromDevice(0, {0x90, 0x3C, 0x64});
    EXPECT_TRUE(listener.getEvents().empty());
}

TEST_F(CVTRMidiTest, ReopeningAnInputForgetsAnUnfinishedMessage)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    sendFromDevice(0, {0xF0, 0x42});
    // Closing drops the started F0 42; after reopening, 30 F7 has no start and yields no message.
    midi->closeInput();
    ASSERT_TRUE(midi->openInput(0));
    sendFromDevice(0, {0x30, 0xF7});
    EXPECT_TRUE(listener.getSysExMessages().empty());
}

TEST_F(CVTRMidiTest, RemovedListenersHearNothing)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    testsupport::RecordingMidiListener second;
    midi->addListener(&second);
    midi->removeListener(&listener);
    sendFromDevice(0, {0xF8});
    EXPECT_TRUE(listener.getEvents().empty());
    EXPECT_EQ(second.getEvents().size(), 1u);
    midi->removeAllListeners();
    sendFromDevice(0, {0xF8});
    EXPECT_EQ(second.getEvents().size(), 1u);
}

TEST_F(CVTRMidiTest, AListenerMayRemoveItselfDuringDelivery)
{
    struct SelfRemovingListener : CVTRMidiListener
    {
        void midiMessageReceived(CVTRMidi& source, const CVTRMidiMessage&) override
        {
            ++calls;
            source.removeListener(this);
        }
        int calls = 0;
    } selfRemoving;
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openInput(0));
    midi->removeListener(&listener);
    midi->addListener(&selfRemoving);
    midi->addListener(&listener);
    // The two clock bytes are two messages: the self-removing listener hears only the first, and
    // the listener registered after it still hears both.
    sendFromDevice(0, {0xF8, 0xF8});
    EXPECT_EQ(selfRemoving.calls, 1);
    EXPECT_EQ(listener.getEvents().size(), 2u);
}

TEST_F(CVTRMidiTest, SendsSystemExclusiveMessagesAndReportsTheirCompletion)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openOutput(0));
    const Bytes message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x10, 0xF7};
    // The far end completes at once, so the listener hears the 8 sent bytes.
    EXPECT_TRUE(midi->send(CVTRMidiMessage(message.data(), static_cast<juce::uint32>(message.size()))));
    EXPECT_EQ(farEnd.received, (std::vector<Bytes>{message}));
    EXPECT_EQ(listener.getSentLengths(), (std::vector<int>{8}));
}

TEST_F(CVTRMidiTest, SendsShortMessagesOfTheirStatusLength)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openOutput(0));
    EXPECT_TRUE(midi->sendShortMessage(0x90, 0x3C, 0x64));
    // Program change 0xC1 takes one data byte, so 0x77 is not sent, and the clock byte 0xF8 takes
    // none; 0xF0 and a byte without the status bit are refused.
    EXPECT_TRUE(midi->sendShortMessage(0xC1, 0x05, 0x77));
    EXPECT_TRUE(midi->sendShortMessage(0xF8, 0x00, 0x00));
    const juce::uint8 noteOff[] = {0x80, 0x3C};
    EXPECT_TRUE(midi->send(CVTRMidiMessage(noteOff, 2))); // a missing byte is sent as 0
    EXPECT_FALSE(midi->sendShortMessage(0xF0, 0x00, 0x00));
    EXPECT_FALSE(midi->sendShortMessage(0x3C, 0x00, 0x00));
    EXPECT_EQ(farEnd.received,
              (std::vector<Bytes>{{0x90, 0x3C, 0x64}, {0xC1, 0x05}, {0xF8}, {0x80, 0x3C, 0x00}}));
    // Short messages report no sent length.
    EXPECT_TRUE(listener.getSentLengths().empty());
}

TEST_F(CVTRMidiTest, SendsNothingWithoutAnOutputPort)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    const Bytes message{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    // Without an output port, both sends fail and the far end receives nothing.
    EXPECT_FALSE(midi->sendSysEx(message.data(), 6));
    EXPECT_FALSE(midi->sendShortMessage(0x90, 0x3C, 0x64));
    EXPECT_TRUE(farEnd.received.empty());
}

TEST_F(CVTRMidiTest, ReturnsTrueWhenTheCompletionTakesLongerThan500Milliseconds)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openOutput(0));
    farEnd.holdCompletions = true;
    const Bytes message{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    const auto start = clock.getMillisecondCounter();
    // The completion is held, so the send waits at least 500 ms by the fake clock and still
    // returns true; running the held completion later reports the 6 bytes.
    EXPECT_TRUE(midi->sendSysEx(message.data(), 6));
    EXPECT_GE(clock.getMillisecondCounter() - start, 500u);
    EXPECT_TRUE(listener.getSentLengths().empty());
    farEnd.heldCompletions.front()();
    EXPECT_EQ(listener.getSentLengths(), (std::vector<int>{6}));
}

TEST_F(CVTRMidiTest, ALateCompletionDoesNotCutTheWaitOfTheNextSendShort)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openOutput(0));
    farEnd.holdCompletions = true;
    const Bytes message{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    midi->sendSysEx(message.data(), 6);
    farEnd.heldCompletions.front()(); // the first message went out after its wait ended

    const auto start = clock.getMillisecondCounter();
    // The second send still waits its full 500 ms, because the earlier message's late completion
    // does not count toward it.
    midi->sendSysEx(message.data(), 6);
    EXPECT_GE(clock.getMillisecondCounter() - start, 500u);
}

TEST_F(CVTRMidiTest, ACompletionAfterThePortLayerIsGoneIsHarmless)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    ASSERT_TRUE(midi->openOutput(0));
    farEnd.holdCompletions = true;
    const Bytes message{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    midi->sendSysEx(message.data(), 6);
    // CVTRMidi is destroyed while its completion is held; calling the completion afterwards must
    // not reach the listener.
    midi.reset();
    farEnd.heldCompletions.front()();
    EXPECT_TRUE(listener.getSentLengths().empty());
}

TEST_F(CVTRMidiTest, TellsListenersOfChangesInTheSetup)
{
    ASSERT_TRUE(midi->createClient("MidiDevice"));
    // With a client, a new source notifies listeners once; after disposeClient, a new destination
    // notifies nobody.
    service.addSource("New Device - Port 1");
    EXPECT_EQ(listener.getNumSetupChanges(), 1);
    EXPECT_EQ(midi->getNumberOfSources(), 3);
    midi->disposeClient();
    service.addDestination("New Device - Port 1");
    EXPECT_EQ(listener.getNumSetupChanges(), 1);
}
} // namespace
