/*
 * Checks the in-process MIDI service. Sources and destinations are named and indexed in creation
 * order, clients open input ports on sources and output ports on destinations, and each packet a
 * source sends reaches every input port connected to it. A client is given a setup listener when
 * it is created and hears of endpoints added while it exists.
 */
#include "midi/virtual/VirtualMidiService.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

struct PacketRecorder : midi::MidiPacketReceiver
{
    // Stores a copy of the bytes of each delivered packet, in arrival order.
    void packetReceived(const juce::uint8* data, int length) override
    {
        packets.emplace_back(data, data + length);
    }
    std::vector<Bytes> packets;
};

struct SetupCounter : midi::MidiSetupListener
{
    void midiSetupChanged() override { ++changes; }
    int changes = 0;
};

TEST(VirtualMidiService, NamesEndpointsInTheOrderOfCreation)
{
    midi::VirtualMidiService service;
    service.addSource("A - 1");
    service.addSource("B - 1");
    service.addDestination("C - 1");
    EXPECT_EQ(service.getNumberOfSources(), 2);
    EXPECT_EQ(service.getNumberOfDestinations(), 1);
    EXPECT_EQ(service.getSourceName(1), "B - 1");
    EXPECT_EQ(service.getDestinationName(0), "C - 1");
    // An index past the end gives an empty name and a null source rather than failing.
    EXPECT_EQ(service.getDestinationName(1), "");
    EXPECT_EQ(service.getSource(2), nullptr);
}

TEST(VirtualMidiService, DeliversPacketsToEveryConnectedInputUntilItIsGone)
{
    midi::VirtualMidiService service;
    auto& source = service.addSource("A - 1");
    auto client = service.createClient("test", nullptr);
    PacketRecorder first, second;
    auto firstPort = client->createInputPort("in", first);
    auto secondPort = client->createInputPort("in", second);
    ASSERT_TRUE(firstPort->connectSource(0));
    ASSERT_TRUE(secondPort->connectSource(0));
    // Connecting a port to a source it already listens to is refused, and the connection count
    // stays at two.
    EXPECT_FALSE(secondPort->connectSource(0));
    EXPECT_EQ(source.getNumberOfConnections(), 2);

    const Bytes packet{0x90, 0x3C, 0x64};
    source.sendPacket(packet.data(), 3);
    // Destroying the port ends its delivery, so the second, two-byte packet reaches only the first
    // recorder.
    secondPort.reset();
    source.sendPacket(packet.data(), 2);
    EXPECT_EQ(first.packets, (std::vector<Bytes>{packet, {0x90, 0x3C}}));
    EXPECT_EQ(second.packets, (std::vector<Bytes>{packet}));
}

TEST(VirtualMidiService, RefusesToConnectToAMissingSourceOrDestination)
{
    midi::VirtualMidiService service;
    auto client = service.createClient("test", nullptr);
    PacketRecorder recorder;
    EXPECT_FALSE(client->createInputPort("in", recorder)->connectSource(0));
    // With no endpoints, connecting fails and no output port is created.
    EXPECT_EQ(client->createOutputPort("out", 0), nullptr);
}

TEST(VirtualMidiService, LosesWhatIsSentToADestinationWithoutFarEndButCompletesIt)
{
    midi::VirtualMidiService service;
    service.addDestination("C - 1");
    auto client = service.createClient("test", nullptr);
    auto port = client->createOutputPort("out", 0);
    ASSERT_NE(port, nullptr);
    bool completed = false;
    const Bytes message{0xF0, 0xF7};
    // The completion callback runs before sendSysEx returns, even though nothing receives the
    // message.
    port->sendSysEx(message.data(), 2, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST(VirtualMidiService, TellsClientsWhenEndpointsAreAdded)
{
    midi::VirtualMidiService service;
    SetupCounter counter;
    {
        auto client = service.createClient("test", &counter);
        service.addSource("A - 1");
        service.addDestination("A - 1");
        EXPECT_EQ(counter.changes, 2);
    }
    // The client is gone by now, so this third endpoint is not counted.
    service.addSource("B - 1");
    EXPECT_EQ(counter.changes, 2);
}
} // namespace
