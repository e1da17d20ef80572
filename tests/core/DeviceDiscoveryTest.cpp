/*
 * Runs the program's device manager against a virtual MIDI service and checks which input and
 * output a search picks, when its end is announced, and what openPorts does before, after and
 * without a search. The fixture makes numbered ports, attaches simulated devices to them, then
 * builds the manager over an UnpluggableService view of the same service, so a test can hide every
 * port without removing it. A search ends on a worker thread but is announced on the message
 * thread, so each test pumps the JUCE dispatch loop until ScanListener has counted the end. The
 * last test repeats the search on the real platform service.
 */
#include "midi/DeviceSearchMessage.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/p40716/process/DeviceInquiry.h"
#include "midi/platform/PlatformMidiService.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// The device search over the port layer's MIDI service, and port selection by search result
// or by name.
namespace
{
using p40716_midi::DeviceRequest;
using p40716_midi::VirtualDeviceFault;
using p40716_midi::VirtualQuarvelDevice;

// The family code the manager is told to accept and the code ScriptedResponder puts in its reply;
// a device given any other code, as in IgnoresADeviceOfAnotherFamily, is not taken.
constexpr int kFamily = 0x0144;

// Counts announced search ends; tests compare the count before and after a search to tell that
// exactly one search ended.
struct ScanListener : midi::MidiDeviceManagerListener
{
    void scanFinished() override { ++scans; }
    int scans = 0;
};

// The virtual service as the device manager sees it, with every port gone while unplugged.
class UnpluggableService : public midi::MidiService
{
public:
    // Keeps a reference, so the wrapped service must outlive this view; the fixture declares
    // service before ports for that reason.
    explicit UnpluggableService(midi::MidiService& serviceToShow) : shown(serviceToShow) {}

    std::unique_ptr<midi::MidiClient> createClient(const juce::String& name,
                                                   midi::MidiSetupListener* setupListener) override
    {
        // Clients still come from the wrapped service while unplugged; only the port counts drop.
        return shown.createClient(name, setupListener);
    }
    // With both counts zero a search finds no port to try, while name lookups by index still reach
    // the wrapped service.
    int getNumberOfSources() override { return unplugged ? 0 : shown.getNumberOfSources(); }
    int getNumberOfDestinations() override { return unplugged ? 0 : shown.getNumberOfDestinations(); }
    juce::String getSourceName(int index) override { return shown.getSourceName(index); }
    juce::String getDestinationName(int index) override { return shown.getDestinationName(index); }

    bool unplugged = false;

private:
    midi::MidiService& shown;
};

// A virtual service with numbered port pairs ("Port n - Out", "Port n - In"), devices attached
// where the test puts them, and the device manager of the program on the same service.
class DeviceDiscovery : public testing::Test
{
protected:
    DeviceDiscovery() { clock.setAutoAdvance(0); }

    // The listener is declared after the manager and so would be destroyed first; removing it here
    // keeps the manager from holding it after that. The manager then goes before the devices that
    // answer on its ports.
    ~DeviceDiscovery() override
    {
        if (manager != nullptr)
            manager->removeListener(&listener);
        manager.reset();
        devices.clear();
    }

    // Index i gets the source "Port i - Out" and the destination "Port i - In", so addPorts(3)
    // makes indexes 0 to 2 on both sides; the manual-mode tests rely on these names.
    void addPorts(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            service.addSource("Port " + juce::String(i) + " - Out");
            service.addDestination("Port " + juce::String(i) + " - In");
        }
    }

    // The device answers on source sourceIndex and listens on destination destinationIndex. The
    // manager takes the source as its input index and the destination as its output index, so
    // addDevice(2, 3) leads to input 2 and output 3. The vector owns each device, so the returned
    // reference stays valid as more are added.
    VirtualQuarvelDevice& addDevice(int sourceIndex, int destinationIndex)
    {
        devices.push_back(std::make_unique<VirtualQuarvelDevice>(scheduler, *service.getSource(sourceIndex),
                                                                 *service.getDestination(destinationIndex)));
        return *devices.back();
    }

    midi::MidiDeviceManager& makeManager()
    {
        // Built over `ports`, not `service`, so setting ports.unplugged hides every port from its
        // searches.
        manager = std::make_unique<midi::MidiDeviceManager>(ports, clock);
        manager->setFamilyCode(kFamily);
        manager->addListener(&listener);
        return *manager;
    }

    // Starts a search and lets the message thread hear of its end.
    void scan()
    {
        // Taking the count first lets a test search twice and still wait for the second end. The
        // loop gives up after 500 rounds of 10 ms.
        const int before = listener.scans;
        manager->startDeviceScan();
        for (int i = 0; i < 500 && listener.scans == before; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        ASSERT_EQ(listener.scans, before + 1) << "the search never ended";
    }

    // Declared before the devices and the manager that are built from them.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    midi::VirtualMidiService service;
    UnpluggableService ports{service};
    std::vector<std::unique_ptr<VirtualQuarvelDevice>> devices;
    std::unique_ptr<midi::MidiDeviceManager> manager;
    ScanListener listener;
};

TEST_F(DeviceDiscovery, FindsTheDeviceAndOpensItsPorts)
{
    addPorts(3);
    addDevice(1, 1);
    auto& m = makeManager();

    scan();

    EXPECT_TRUE(m.isDeviceAvailable());
    EXPECT_EQ(m.getInputPortIndex(), 1);
    EXPECT_EQ(m.getOutputPortIndex(), 1);
    ASSERT_TRUE(m.openPorts());
    // A successful inquiry shows that the opened ports really lead to the device.
    p40716_midi::DeviceInquiry inquiry(m);
    EXPECT_EQ(inquiry.inquire(), midi::MidiCommunicationErrorCode::NoError)
        << "the open ports lead to the device";
}

// Every device is silenced for the search, so no reply ends it early and each output carries its
// request.
TEST_F(DeviceDiscovery, SendsTheSearchOnEveryOutputWithItsIndexAsEcho)
{
    addPorts(3);
    std::vector<VirtualQuarvelDevice*> listeners;
    for (int i = 0; i < 3; ++i)
        listeners.push_back(&addDevice(i, i));
    for (auto* device : listeners)
    {
        VirtualDeviceFault silent;
        silent.noReply = true;
        device->setFault(DeviceRequest::Search, silent);
    }
    makeManager();

    scan();

    // Device i listens on destination i, so its only message must be the request with echo i.
    for (int i = 0; i < 3; ++i)
    {
        const auto received = listeners[static_cast<size_t>(i)]->getReceivedMessages();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], midi::DeviceSearchMessage::createRequest(i));
    }
}

TEST_F(DeviceDiscovery, TakesTheInputOfTheReplyAndTheOutputItsEchoNames)
{
    // The device listens on destination 3 and answers on source 2.
    addPorts(4);
    addDevice(2, 3);
    auto& m = makeManager();

    scan();

    EXPECT_EQ(m.getInputPortIndex(), 2);
    EXPECT_EQ(m.getOutputPortIndex(), 3);
}

// Answers a search on its destination with a fixed echo byte on a source of its choice.
class ScriptedResponder : public midi::VirtualMidiFarEnd
{
public:
    ScriptedResponder(midi::VirtualMidiSource& replyPort, int echoByte) : source(replyPort), echo(echoByte) {}

    void receiveFromHost(const juce::uint8* data, int length, std::function<void()> sent) override
    {
        // Completes the host's send first, even for messages that are then ignored.
        if (sent)
            sent();
        int requestEcho = 0;
        // Anything other than a search request gets no reply; the request's own echo is parsed but
        // not used.
        if (!midi::DeviceSearchMessage::parseRequest(data, length, requestEcho))
            return;
        // Fields in the order echo, family code, member code, the same order BuildsTheReply uses.
        const auto reply = midi::DeviceSearchMessage::createReply({echo, kFamily, 1});
        source.sendPacket(static_cast<const juce::uint8*>(reply.getData()),
                          static_cast<int>(reply.getSize()));
    }

private:
    midi::VirtualMidiSource& source;
    const int echo;
};

TEST_F(DeviceDiscovery, TheEchoByteChoosesTheOutputWhateverOutputCarriedTheRequest)
{
    addPorts(4);
    // The request reaches destination 0, but the reply comes on source 2 with echo 3, where
    // nothing listens; only the echo can lead the manager to output 3.
    ScriptedResponder responder(*service.getSource(2), 3);
    service.getDestination(0)->attach(responder);
    auto& m = makeManager();

    scan();

    EXPECT_EQ(m.getInputPortIndex(), 2);
    EXPECT_EQ(m.getOutputPortIndex(), 3);
    // Detached before the responder goes out of scope.
    service.getDestination(0)->detach(responder);
}

// The device at 0 answers 1000 µs late on the inline scheduler, so the device at 1 answers first
// and must stay the result.
TEST_F(DeviceDiscovery, OfTwoSynthesizersTheFirstToAnswerIsChosen)
{
    addPorts(2);
    auto& slow = addDevice(0, 0);
    addDevice(1, 1);
    VirtualDeviceFault late;
    late.replyDelayMicros = 1000;
    slow.setFault(DeviceRequest::Search, late);
    auto& m = makeManager();

    // Started directly rather than through scan(), because the late reply must be released before
    // the search ends.
    m.startDeviceScan();
    // The late reply arrives after the first one, while the search's ports are still open.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m.getScanner().isFound(); }));
    // Exactly one task is pending: the slow device's reply. Advancing by its delay delivers it
    // while the search is still running.
    ASSERT_EQ(scheduler.getNumPending(), 1) << "the slow device's reply";
    scheduler.advanceBy(1000);
    for (int i = 0; i < 500 && listener.scans == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);

    ASSERT_EQ(listener.scans, 1);
    EXPECT_EQ(m.getInputPortIndex(), 1);
    EXPECT_EQ(m.getOutputPortIndex(), 1);
}

TEST_F(DeviceDiscovery, IgnoresADeviceOfAnotherFamily)
{
    addPorts(1);
    // 0x0145 is not kFamily, so the reply is rejected: no indexes, and nothing to open.
    addDevice(0, 0).setFamilyCode(0x0145);
    auto& m = makeManager();

    scan();

    EXPECT_FALSE(m.isDeviceAvailable());
    EXPECT_EQ(m.getInputPortIndex(), -1);
    EXPECT_EQ(m.getOutputPortIndex(), -1);
    EXPECT_FALSE(m.openPorts());
}

TEST_F(DeviceDiscovery, WithoutAnyDeviceTheSearchEndsAtOnce)
{
    // No ports at all; scan() still requires exactly one announced end.
    auto& m = makeManager();

    scan();

    EXPECT_FALSE(m.isDeviceAvailable());
    EXPECT_FALSE(m.openPorts());
}

// Nothing to search is a search that found nothing, not the result of the one before.
TEST_F(DeviceDiscovery, ASearchWithNoPortsForgetsTheDeviceFoundBefore)
{
    addPorts(2);
    addDevice(1, 1);
    auto& m = makeManager();
    scan();
    ASSERT_TRUE(m.isDeviceAvailable());

    // The second search sees zero ports and must clear the indexes found by the first.
    ports.unplugged = true;
    scan();

    EXPECT_FALSE(m.isDeviceAvailable());
    EXPECT_EQ(m.getInputPortIndex(), -1);
    EXPECT_EQ(m.getOutputPortIndex(), -1);
    // The ports come back before openPorts, so the expected failure comes from the cleared result
    // and not from missing ports.
    ports.unplugged = false;
    EXPECT_FALSE(m.openPorts()) << "whatever now sits at the old indexes is opened without a search";
}

// A search asked for after the last one ended, but before the message thread heard of that end,
// is a search of its own: it sees the ports as they are now, and the end of the old one neither
// closes its devices under it nor is announced in its place.
TEST_F(DeviceDiscovery, ASearchAskedForBeforeTheLastEndWasHeardSearchesAfresh)
{
    addPorts(2);
    addDevice(1, 1);
    auto& m = makeManager();
    m.startDeviceScan();
    // The first search's thread has finished, but its end has not yet been dispatched, since scans
    // is still 0.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m.getScanner().isThreadRunning(); }));
    ASSERT_EQ(listener.scans, 0);

    ports.unplugged = true;
    m.startDeviceScan();
    for (int i = 0; i < 500 && listener.scans == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_EQ(listener.scans, 1) << "the search never ended";
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m.getScanner().isThreadRunning(); }));
    // Extra pumping gives a stray second announcement time to arrive, so the count check below
    // would see it.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);

    EXPECT_EQ(listener.scans, 1) << "one request after another ended, one end heard";
    EXPECT_FALSE(m.isDeviceAvailable())
        << "the answer came from the search that began before the device left";
    ports.unplugged = false;
    EXPECT_FALSE(m.openPorts());
}

TEST_F(DeviceDiscovery, OpeningBeforeASearchEndedStartsOneAndOpensOnceItFound)
{
    addPorts(1);
    addDevice(0, 0);
    auto& m = makeManager();

    // Returns false at once and starts a search; the indexes stay -1 until that search ends.
    EXPECT_FALSE(m.openPorts());
    EXPECT_EQ(m.getInputPortIndex(), -1) << "no index before the search has ended";
    for (int i = 0; i < 500 && listener.scans == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_EQ(listener.scans, 1) << "openPorts did not start a search";

    EXPECT_TRUE(m.openPorts());
    EXPECT_TRUE(m.arePortsOpen());
}

TEST_F(DeviceDiscovery, ManualModeOpensThePortsByName)
{
    addPorts(3);
    addDevice(2, 1);
    auto& m = makeManager();
    // With auto scan off, the names choose the ports without a search: "Port 2 - Out" is source 2
    // and "Port 1 - In" is destination 1, matching the device at (2, 1).
    m.setAutoScan(false);
    m.setInputPortName("Port 2 - Out");
    m.setOutputPortName("Port 1 - In");

    EXPECT_TRUE(m.isDeviceAvailable());
    EXPECT_EQ(m.getInputPortIndex(), 2);
    EXPECT_EQ(m.getOutputPortIndex(), 1);
    ASSERT_TRUE(m.openPorts());
    p40716_midi::DeviceInquiry inquiry(m);
    EXPECT_EQ(inquiry.inquire(), midi::MidiCommunicationErrorCode::NoError);
}

TEST_F(DeviceDiscovery, AnUnknownOutputNameClosesTheInputAgain)
{
    addPorts(2);
    auto& m = makeManager();
    m.setAutoScan(false);
    m.setInputPortName("Port 0 - Out");
    m.setOutputPortName("No such port");

    // The input name matches but the output name does not, so the input that was opened is closed
    // again and the output index stays -1.
    EXPECT_FALSE(m.openPorts());
    EXPECT_FALSE(m.getMidi().isInputOpen());
    EXPECT_EQ(m.getOutputPortIndex(), -1);

    m.setOutputPortName("Port 1 - In");
    // Succeeds only because the failed attempt did not leave the input open.
    EXPECT_TRUE(m.openPorts()) << "the input was left open by the failed attempt";
}

TEST_F(DeviceDiscovery, OpenPortsStayOpenWhateverThePreferencesSayUntilClosed)
{
    addPorts(2);
    addDevice(0, 0);
    auto& m = makeManager();
    scan();
    ASSERT_TRUE(m.openPorts());

    // Preferences that no longer match do not close open ports; openPorts reports true while they
    // stay open.
    m.setAutoScan(false);
    m.setInputPortName("No such port");
    EXPECT_TRUE(m.openPorts());
    EXPECT_TRUE(m.getMidi().isInputOpen());

    m.closePorts();
    EXPECT_FALSE(m.arePortsOpen());
    EXPECT_FALSE(m.getMidi().isInputOpen());
    EXPECT_FALSE(m.getMidi().isOutputOpen());
    // After closePorts the manual name "No such port" applies and nothing opens.
    EXPECT_FALSE(m.openPorts()) << "now the manual names apply";
}

TEST(DeviceDiscoveryOnThePlatform, WithoutAMidiServiceNothingIsFoundAndNothingHangs)
{
    // The real platform service; the only thing required everywhere is that the search ends and is
    // announced once.
    midi::PlatformMidiService platform;
    testsupport::FakeMidiClock clock;
    clock.setAutoAdvance(0);
    midi::MidiDeviceManager manager(platform, clock);
    manager.setFamilyCode(kFamily);
    ScanListener listener;
    manager.addListener(&listener);

    manager.startDeviceScan();
    for (int i = 0; i < 500 && listener.scans == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);

    EXPECT_EQ(listener.scans, 1);
    // A machine with a MIDI service may have real devices, so availability is checked only where
    // no service exists.
    if (!midi::PlatformMidiService::isServicePresent())
    {
        EXPECT_FALSE(manager.isDeviceAvailable());
        EXPECT_FALSE(manager.openPorts());
    }
    manager.removeListener(&listener);
}
} // namespace
