#include "midi/live/SharedNoteState.h"
#include "midi/p40716/live/AsyncCurrentProgramTransmitter.h"
#include "midi/p40716/live/NoteOnOffReceiver.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/PortMode.h"
#include "support/RecordingNoteListener.h"

#include <gtest/gtest.h>

// New port settings applied while the program runs: the live transmitters stop before the
// ports change, every listener of the port layer (the note monitor) stays registered, and no
// exchange starts while the device search that finds the new ports runs.
namespace
{
using namespace p40716_midi;
using testsupport::imageOf;
using testsupport::PortMode;

// Counts the exchanges that reach the runner and runs them headless.
class CountingRunner : public midi::MidiCommunicationRunner
{
public:
    explicit CountingRunner(midi::MidiCommunicationRunner& runnerToUse) : inner(runnerToUse) {}

    int runModal(const juce::String& title, midi::MidiCommunicationProcess& process, bool keepOpen) override
    {
        ++started;
        return inner.runModal(title, process, keepOpen);
    }

    int started = 0;

private:
    midi::MidiCommunicationRunner& inner;
};

// The device sits on the rig's port pair, which the manual names and the search both lead to.
// The clock moves only when a test moves it, so a transmission waiting for an
// acknowledgement stays in that wait until the ports are changed under it.
class PortReopening : public testing::Test
{
protected:
    PortReopening()
    {
        midi::SharedNoteState::get().heldNotes.fill(false);
        EXPECT_TRUE(rig.deviceManager->openPorts());
        receiver.addListener(&recorder);
    }

    ~PortReopening() override
    {
        receiver.removeListener(&recorder);
        manager.reset();
    }

    // Lets the message thread hear of the end of a device search, if one runs.
    void finishSearch()
    {
        for (int i = 0; i < 500 && rig.deviceManager->isWaitingForSearch(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        ASSERT_FALSE(rig.deviceManager->isWaitingForSearch()) << "the search never ended";
    }

    void playNote(int note)
    {
        const juce::uint8 message[] = {0x90, static_cast<juce::uint8>(note), 100};
        rig.device->sendMessage(juce::MemoryBlock(message, sizeof(message)));
        testsupport::pumpMessages();
    }

    void silenceTheFirstProgramDump()
    {
        VirtualDeviceFault fault;
        fault.noReply = true;
        fault.remainingAnswers = 1;
        rig.device->setFault(DeviceRequest::CurrentProgramDump, fault);
    }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    std::unique_ptr<MidiCommunicationManager> manager =
        std::make_unique<MidiCommunicationManager>(*rig.deviceManager);
    NoteOnOffReceiver receiver{rig.deviceManager->getMidi()};
    testsupport::RecordingNoteListener recorder;
};

class PortReopeningInEachMode : public PortReopening, public testing::WithParamInterface<PortMode>
{
};

TEST_P(PortReopeningInEachMode, NotesPlayedOnTheDeviceStillReachTheNoteMonitor)
{
    rig.deviceManager->setAutoScan(GetParam().automatic);

    manager->reopenPorts();
    finishSearch();

    EXPECT_TRUE(rig.deviceManager->arePortsOpen());
    playNote(64);
    EXPECT_EQ(recorder.notes, std::vector<int>{64});
    EXPECT_TRUE(midi::SharedNoteState::get().heldNotes[64]);
}

TEST_P(PortReopeningInEachMode, ALiveTransmissionWaitingForItsAnswerStopsFirstAndTheNextEditGoesThrough)
{
    rig.deviceManager->setAutoScan(GetParam().automatic);
    silenceTheFirstProgramDump();
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(1));
    ASSERT_TRUE(clock.waitForWaiter()) << "the transmission never began to wait";

    manager->reopenPorts();

    EXPECT_FALSE(manager->getProgramTransmitter().isThreadRunning());
    finishSearch();
    ASSERT_TRUE(rig.deviceManager->arePortsOpen());
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(2));
    ASSERT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(10000));
    EXPECT_EQ(imageOf(rig.device->getCurrentProgram()), imageOf(testsupport::distinctProgram(2)));
    playNote(60);
    EXPECT_EQ(recorder.notes, std::vector<int>{60});
}

INSTANTIATE_TEST_SUITE_P(PortSettings, PortReopeningInEachMode, testsupport::bothPortModes,
                         testsupport::portModeName);

TEST_F(PortReopening, WhileTheSearchRunsExchangesAreRefusedAndEditsDroppedThenBothWorkAgain)
{
    CountingRunner runner(*rig.runner);
    manager->setRunner(&runner);
    rig.deviceManager->setAutoScan(true);
    manager->reopenPorts();
    ASSERT_TRUE(rig.deviceManager->isWaitingForSearch());

    p40716_data::TuneScaleData scale;
    EXPECT_EQ(manager->receiveTuneScale(2, scale), 1);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(3));
    EXPECT_EQ(runner.started, 0) << "an exchange started on ports that were still being searched";
    EXPECT_FALSE(manager->getProgramTransmitter().isThreadRunning());

    finishSearch();
    EXPECT_EQ(manager->receiveTuneScale(2, scale), 0);
    EXPECT_EQ(runner.started, 1);
    EXPECT_EQ(imageOf(scale), imageOf(rig.device->getTuneScale(2)));
    manager->setRunner(nullptr);
}

TEST_F(PortReopening, ManualPortsNeedNoSearchAndFollowTheNewNames)
{
    auto& otherSource = rig.service.addSource("Other - Out");
    rig.service.addDestination("Other - In");
    rig.deviceManager->setAutoScan(false);
    rig.deviceManager->setInputPortName("Other - Out");

    manager->reopenPorts();

    EXPECT_FALSE(rig.deviceManager->isWaitingForSearch());
    EXPECT_TRUE(rig.deviceManager->arePortsOpen());
    EXPECT_EQ(rig.deviceManager->getInputPortIndex(), 1);
    const juce::uint8 noteOn[] = {0x90, 70, 100};
    otherSource.sendPacket(noteOn, sizeof(noteOn));
    testsupport::pumpMessages();
    EXPECT_EQ(recorder.notes, std::vector<int>{70}) << "the monitor listens to the newly chosen input";
}

// An interface unplugged and plugged in again: its ports vanish and come back as new endpoints
// of the same names, after another interface's and so at other indexes, which the ports still
// open never reach. The exchange that meets them gets no answer after its retries; the next
// opens the ports again by their names.
class Unplugging : public PortReopening
{
protected:
    void openPortsIn(PortMode mode)
    {
        rig.deviceManager->setAutoScan(mode.automatic);
        manager->reopenPorts();
        finishSearch();
        // From here on, time-outs pass at once.
        clock.setAutoAdvance(0);
        rig.fillDevice(4);
    }

    void unplug()
    {
        rig.device.reset();
        rig.service.removeSource(*rig.service.getSource(0));
        rig.service.removeDestination(*rig.service.getDestination(0));
        rig.service.addSource("Other - Out");
        rig.service.addDestination("Other - In");
    }

    void plugBackIn()
    {
        auto& source = rig.service.addSource(testsupport::ExchangeRig::kSourceName);
        auto& destination = rig.service.addDestination(testsupport::ExchangeRig::kDestinationName);
        rig.device = std::make_unique<VirtualQuarvelDevice>(scheduler, source, destination);
        rig.fillDevice(9);
    }

    // Receives user scale 3 (index 2): the manager's result.
    int receiveScale() { return manager->receiveTuneScale(2, scale); }

    void expectTheDeviceReached()
    {
        EXPECT_EQ(imageOf(scale), imageOf(rig.device->getTuneScale(2)));
        EXPECT_FALSE(rig.deviceManager->isReopeningBeforeNextExchange());
        playNote(62);
        EXPECT_EQ(recorder.notes, std::vector<int>{62}) << "the note monitor hears the device's new port";
    }

    p40716_data::TuneScaleData scale;
};

class VanishedPort : public Unplugging, public testing::WithParamInterface<PortMode>
{
};

TEST_P(VanishedPort, TheExchangeAfterOneWithoutAnswerReachesTheDeviceOnItsNewPorts)
{
    openPortsIn(GetParam());
    ASSERT_EQ(receiveScale(), 0);
    unplug();
    plugBackIn();

    EXPECT_EQ(receiveScale(), 1);
    EXPECT_EQ(manager->getLastOutcome().code, midi::MidiCommunicationErrorCode::Timeout);
    EXPECT_TRUE(rig.deviceManager->isReopeningBeforeNextExchange());

    EXPECT_EQ(receiveScale(), 0) << "the ports still lead to where the device was";
    expectTheDeviceReached();
}

INSTANTIATE_TEST_SUITE_P(PortSettings, VanishedPort, testsupport::bothPortModes, testsupport::portModeName);

// With the settings' names, a device that is not back yet leaves the ports closed, and the
// exchange after it is back opens them.
TEST_F(Unplugging, ManualPortsOfADeviceNotBackYetOpenOnceItIs)
{
    openPortsIn({"Manual", false});
    unplug();
    EXPECT_EQ(receiveScale(), 1);

    EXPECT_EQ(receiveScale(), 1);
    EXPECT_FALSE(rig.deviceManager->arePortsOpen()) << "no port of that name";

    plugBackIn();
    EXPECT_EQ(receiveScale(), 0);
    expectTheDeviceReached();
}

// An exchange that was answered, even with a refusal, leaves the ports as they are.
TEST_F(PortReopening, AnAnsweredExchangeKeepsThePortsOpen)
{
    clock.setAutoAdvance(0);
    VirtualDeviceFault refusal;
    refusal.negativeAck = true;
    rig.device->setFault(DeviceRequest::TuneScaleDumpRequest, refusal);
    p40716_data::TuneScaleData scale;

    EXPECT_EQ(manager->receiveTuneScale(2, scale), 1);

    EXPECT_EQ(manager->getLastOutcome().code, midi::MidiCommunicationErrorCode::ReceiveNakOnReceive);
    EXPECT_FALSE(rig.deviceManager->isReopeningBeforeNextExchange());
}
} // namespace
