/*
 * Tests the live transmitters that send editor changes to the device's current program. The first
 * group drives AsyncRecordTransmitter with a fake process that blocks until the test releases it.
 * A shared Transmissions log records each record as its transmission starts, so the tests see
 * exactly what was sent and in what order. The second group runs MidiCommunicationManager's three
 * transmitters against a virtual device whose replies and time-outs move only when the test
 * advances the inline scheduler or the fake clock. Each test first waits until a transmission is
 * blocked, then posts, stops or deletes, and checks how the device or the log ends up.
 */
#include "midi/engine/HeadlessCommunicationRunner.h"
#include "midi/live/AsyncRecordTransmitter.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/live/AsyncCurrentProgramTransmitter.h"
#include "midi/p40716/live/AsyncCurrentTuneOctTransmitter.h"
#include "midi/p40716/live/AsyncCurrentTuneScaleTransmitter.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// Live transmission of edits into the device's current program: only the latest edit waits,
// nothing is sent during a dialog exchange, and stopping never waits for a time-out.
namespace
{
using namespace p40716_midi;
using testsupport::imageOf;

// ---------------------------------------------------------------------------------------
// Coalescing, with processes the test holds open as long as it likes.

struct Transmissions
{
    // Guards sent, which the transmitter thread appends to while the test thread reads it through
    // get().
    juce::CriticalSection lock;
    std::vector<int> sent;
    // Auto-reset, so each wait in a test matches one transmission that has started.
    juce::WaitableEvent started;
    // Manual-reset: once signalled it stays open, so every later execute() returns at once instead
    // of blocking.
    juce::WaitableEvent release{true};

    // Returns a copy taken under the lock, so the test compares a snapshot and not a vector that
    // is still growing.
    std::vector<int> get()
    {
        const juce::ScopedLock sl(lock);
        return sent;
    }
};

class HeldProcess : public midi::MidiCommunicationProcess
{
public:
    HeldProcess(int recordToSend, Transmissions& log) : record(recordToSend), transmissions(log) {}

    // Logs the record before signalling started, so a test woken by started already finds that
    // record in the log. It then blocks until release or for at most 10 s, and always reports
    // NoError.
    midi::MidiCommunicationError execute() override
    {
        {
            const juce::ScopedLock sl(transmissions.lock);
            transmissions.sent.push_back(record);
        }
        transmissions.started.signal();
        transmissions.release.wait(10000);
        return midi::MidiCommunicationErrorCode::NoError;
    }
    // Only code 0 counts as success, which matches the NoError that execute returns.
    bool isSucceeded(int code) override { return code == 0; }
    juce::String getTitle() override { return {}; }
    bool canCancel() override { return false; }

private:
    const int record;
    Transmissions& transmissions;
};

class Coalescing : public testing::Test
{
protected:
    // Opens release so that a test that fails before finish() does not leave the thread blocked
    // for the 10 s limit. This runs in the destructor body, before transmitter and then
    // transmissions are destroyed.
    ~Coalescing() override { transmissions.release.signal(); }

    // Lets the blocked transmission and any pending one run through, then requires the thread to
    // end. The ASSERT returns only from this helper, so the calling test goes on to its checks.
    void finish()
    {
        transmissions.release.signal();
        ASSERT_TRUE(transmitter.waitForThreadToExit(10000));
    }

    Transmissions transmissions;
    // The factory builds a new HeldProcess for each record the transmitter takes, and all of them
    // share this fixture's log.
    midi::AsyncRecordTransmitter<int> transmitter{
        "TestTransmitter",
        [this](const int& record) { return std::make_unique<HeldProcess>(record, transmissions); }};
};

// Record 0 blocks in execute while edits 1 to 50 are posted. Each post replaces the pending
// record, so only 50 is left to send after the release, giving {0, 50}.
TEST_F(Coalescing, FiftyPostsDuringOneTransmissionGiveExactlyOneMoreWithTheLatest)
{
    transmitter.post(0);
    ASSERT_TRUE(transmissions.started.wait(10000));
    EXPECT_TRUE(transmitter.isTransmitting());

    for (int edit = 1; edit <= 50; ++edit)
        transmitter.post(edit);
    finish();

    EXPECT_EQ(transmissions.get(), (std::vector<int>{0, 50}));
    EXPECT_FALSE(transmitter.isTransmitting());
}

// Nothing is deduplicated against the record being sent: posting 2 twice leaves a single pending
// 2.
TEST_F(Coalescing, TheSameRecordPostedTwiceMeanwhileIsSentOnceMore)
{
    transmitter.post(1);
    ASSERT_TRUE(transmissions.started.wait(10000));
    transmitter.post(2);
    transmitter.post(2);
    finish();

    EXPECT_EQ(transmissions.get(), (std::vector<int>{1, 2}));
}

// stop() discards the pending 2 but does not interrupt the blocked 1, so finish() still sees the
// thread end with only 1 logged.
TEST_F(Coalescing, StopDropsThePendingRecordAndEndsAfterTheCurrentTransmission)
{
    transmitter.post(1);
    ASSERT_TRUE(transmissions.started.wait(10000));
    transmitter.post(2);
    transmitter.stop();
    finish();

    EXPECT_EQ(transmissions.get(), (std::vector<int>{1}));
}

// With release already open, each transmission returns at once and the thread ends. The second
// post must start the thread again for 2 to be logged.
TEST_F(Coalescing, APostAfterTheThreadEndedStartsItAgain)
{
    transmissions.release.signal();
    transmitter.post(1);
    ASSERT_TRUE(transmitter.waitForThreadToExit(10000));
    transmitter.post(2);
    ASSERT_TRUE(transmitter.waitForThreadToExit(10000));

    EXPECT_EQ(transmissions.get(), (std::vector<int>{1, 2}));
}

// ---------------------------------------------------------------------------------------
// Against the virtual device. The clock moves only when the test moves it, so a transmission
// that waits for an acknowledgement stays in that wait until the test lets it arrive.

class LiveTransmission : public testing::Test
{
protected:
    // An EXPECT rather than an ASSERT, so construction still completes when the ports fail to
    // open.
    LiveTransmission() { EXPECT_TRUE(rig.deviceManager->openPorts()); }

    // Destroys the manager, and with it its transmitter threads, while the rig, clock and
    // scheduler it uses are still alive. Calling reset() again after the deletion test has done so
    // does nothing.
    ~LiveTransmission() override { manager.reset(); }

    // Decodes every message the virtual device received and counts those of the given kind. This
    // is how the tests see what actually reached the device.
    int countReceived(MessageKind kind) const
    {
        int count = 0;
        const MidiMessageAnalyzer analyzer(0x0144);
        for (const auto& message : rig.device->getReceivedMessages())
            if (analyzer
                    .analyze(static_cast<const juce::uint8*>(message.getData()),
                             static_cast<int>(message.getSize()))
                    .kind == kind)
                ++count;
        return count;
    }

    // The device answers this request only after 1000 units of scheduler time, so the transmission
    // stays in its wait until the test calls scheduler.advanceBy(1000).
    void delayAcknowledgements(DeviceRequest request)
    {
        VirtualDeviceFault fault;
        fault.replyDelayMicros = 1000;
        rig.device->setFault(request, fault);
    }

    // The device does not answer this request. With answers = 1, only one request goes unanswered,
    // as in the identity test. The default of -1 is used where the device should stay silent
    // throughout.
    void silence(DeviceRequest request, int answers = -1)
    {
        VirtualDeviceFault fault;
        fault.noReply = true;
        fault.remainingAnswers = answers;
        rig.device->setFault(request, fault);
    }

    // Measures real time, not the fake clock, because these tests bound how long stopping or
    // deleting actually takes.
    static double millisecondsSince(double start) { return juce::Time::getMillisecondCounterHiRes() - start; }

    // The scheduler and clock are declared before rig because rig is built with references to
    // them. The manager is declared last because it is built from rig's device manager.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    std::unique_ptr<MidiCommunicationManager> manager =
        std::make_unique<MidiCommunicationManager>(*rig.deviceManager);
};

TEST_F(LiveTransmission, TheThreeTransmittersHaveTheirNames)
{
    EXPECT_EQ(manager->getProgramTransmitter().getThreadName(),
              juce::String("AsyncCurrentProgramTransmitter"));
    EXPECT_EQ(manager->getTuneScaleTransmitter().getThreadName(),
              juce::String("AsyncCurrentTuneScaleTransmitter"));
    EXPECT_EQ(manager->getTuneOctTransmitter().getThreadName(),
              juce::String("AsyncCurrentTuneOctTransmitter"));
}

// The first dump reaches the device and then waits for its delayed acknowledgement while 50 edits
// coalesce. The first advance delivers that acknowledgement, so the second dump, with edit 50,
// goes out. The second advance acknowledges that dump, so the thread can end.
TEST_F(LiveTransmission, FiftyEditsDuringOneTransmissionSendOneMoreDumpWithTheLatest)
{
    delayAcknowledgements(DeviceRequest::CurrentProgramDump);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(0));
    ASSERT_TRUE(testsupport::waitUntil([this] { return countReceived(CurrentProgramDump) == 1; }));

    // The first transmission waits for its acknowledgement meanwhile.
    for (int edit = 1; edit <= 50; ++edit)
        manager->transmitCurrentProgramAsync(testsupport::distinctProgram(edit));
    scheduler.advanceBy(1000);
    ASSERT_TRUE(testsupport::waitUntil([this] { return countReceived(CurrentProgramDump) == 2; }));
    scheduler.advanceBy(1000);
    ASSERT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(10000));

    EXPECT_EQ(countReceived(CurrentProgramDump), 2);
    EXPECT_EQ(imageOf(rig.device->getCurrentProgram()), imageOf(testsupport::distinctProgram(50)));
}

// The device keeps the current scale and octave under index 0x7F, the same index as the analyzer's
// "Current" scale case. The NE check shows that user scale 0 was left alone.
TEST_F(LiveTransmission, EachKindGoesIntoTheCurrentProgram)
{
    manager->transmitCurrentTuneScaleAsync(testsupport::distinctScale(4));
    ASSERT_TRUE(manager->getTuneScaleTransmitter().waitForThreadToExit(10000));
    manager->transmitCurrentTuneOctAsync(testsupport::distinctOctave(4));
    ASSERT_TRUE(manager->getTuneOctTransmitter().waitForThreadToExit(10000));

    EXPECT_EQ(imageOf(rig.device->getTuneScale(0x7F)), imageOf(testsupport::distinctScale(4)));
    EXPECT_EQ(imageOf(rig.device->getTuneOct(0x7F)), imageOf(testsupport::distinctOctave(4)));
    EXPECT_NE(imageOf(rig.device->getTuneScale(0)), imageOf(testsupport::distinctScale(4)))
        << "a user scale of the memory was written";
}

// waitForWaiter makes sure the silenced transmission is parked on the fake clock, so stop() has to
// wake it rather than catch it between steps.
TEST_F(LiveTransmission, StoppingATransmitterInTheMiddleOfAWaitReturnsWellUnder100Milliseconds)
{
    silence(DeviceRequest::CurrentProgramDump);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(1));
    ASSERT_TRUE(clock.waitForWaiter());

    const double start = juce::Time::getMillisecondCounterHiRes();
    manager->getProgramTransmitter().stop();
    ASSERT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(1000));
    const double elapsed = millisecondsSince(start);

    EXPECT_LT(elapsed, 50.0);
    // Records the measured stop time as a property in the test's output so it can be tracked
    // across runs.
    RecordProperty("StopMilliseconds", juce::String(elapsed, 3).toStdString());
}

TEST_F(LiveTransmission, ADialogExchangeStopsARunningTransmitterFirstWithoutWaitingForItsTimeOut)
{
    // Only the dump goes unanswered, so the scale request made by receiveTuneScale is answered
    // normally and can return 0.
    silence(DeviceRequest::CurrentProgramDump, 1);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(1));
    ASSERT_TRUE(clock.waitForWaiter());

    p40716_data::TuneScaleData scale;
    const double start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ(manager->receiveTuneScale(2, scale), 0);
    const double elapsed = millisecondsSince(start);

    EXPECT_FALSE(manager->getProgramTransmitter().isThreadRunning());
    EXPECT_EQ(imageOf(scale), imageOf(rig.device->getTuneScale(2)));
    EXPECT_LT(elapsed, 100.0);
}

// Posts a live edit while the exchange runs, as an editor could while the dialog is modal.
class EditingRunner : public midi::MidiCommunicationRunner
{
public:
    // Wraps another runner and makes the edit just before delegating to it, so the edit happens
    // while the manager is in its exchange.
    EditingRunner(midi::MidiCommunicationRunner& runnerToUse, std::function<void()> editToMake)
        : inner(runnerToUse), edit(std::move(editToMake))
    {
    }

    int runModal(const juce::String& title, midi::MidiCommunicationProcess& process, bool keepOpen) override
    {
        edit();
        return inner.runModal(title, process, keepOpen);
    }

private:
    midi::MidiCommunicationRunner& inner;
    std::function<void()> edit;
};

// The edit records isCommunicating at that moment and posts program 9. Afterwards no thread is
// running and no dump was counted, so the post was dropped rather than kept for later.
TEST_F(LiveTransmission, AnEditDuringADialogExchangeIsDroppedAndNotSentLater)
{
    bool communicating = false;
    EditingRunner runner(*rig.runner,
                         [&]
                         {
                             communicating = manager->isCommunicating();
                             manager->transmitCurrentProgramAsync(testsupport::distinctProgram(9));
                         });
    manager->setRunner(&runner);
    p40716_data::TuneOctData octave;

    EXPECT_EQ(manager->receiveTuneOct(1, octave), 0);
    // Detaches the local runner before it goes out of scope at the end of the test.
    manager->setRunner(nullptr);

    EXPECT_TRUE(communicating);
    EXPECT_FALSE(manager->isCommunicating());
    EXPECT_FALSE(manager->getProgramTransmitter().isThreadRunning());
    EXPECT_EQ(countReceived(CurrentProgramDump), 0);
}

TEST_F(LiveTransmission, OneAcknowledgementEndsTheWaitsOfTwoKindsAtOnce)
{
    silence(DeviceRequest::CurrentProgramDump);
    delayAcknowledgements(DeviceRequest::TuneScaleDump);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(1));
    ASSERT_TRUE(clock.waitForWaiter());
    manager->transmitCurrentTuneScaleAsync(testsupport::distinctScale(1));
    // Waits until both transmissions are parked on the clock, so the single acknowledgement
    // arrives while both are waiting.
    ASSERT_TRUE(testsupport::waitUntil([this] { return clock.getNumWaiters() == 2; }));

    // Delivers only the delayed scale acknowledgement, because the program dump is silenced for
    // good.
    scheduler.advanceBy(1000);

    // The clock never moved: only the one acknowledgement can have ended both waits.
    EXPECT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(10000));
    EXPECT_TRUE(manager->getTuneScaleTransmitter().waitForThreadToExit(10000));
    EXPECT_EQ(countReceived(CurrentProgramDump), 1);
    EXPECT_EQ(countReceived(TuneScaleDump), 1);
}

TEST_F(LiveTransmission, AFailedTransmissionIsSilentAndTheNextEditIsSentNormally)
{
    // One unanswered identity request ends the transmission only when it is not asked again.
    rig.deviceManager->setStepRetries(0);
    // With retries set to 0, the single unanswered identity request is not asked again, so the
    // transmission fails at that step.
    silence(DeviceRequest::Identity, 1);
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(1));
    ASSERT_TRUE(clock.waitForWaiter());
    // Moves the fake clock far enough that the unanswered wait ends.
    clock.advance(3001);
    ASSERT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(10000));
    // Runs any queued message-thread work before the count is checked.
    testsupport::pumpMessages();
    EXPECT_EQ(countReceived(CurrentProgramDump), 0);

    // The fault covered only one request, so this edit goes through normally and the device ends
    // up holding program 2.
    manager->transmitCurrentProgramAsync(testsupport::distinctProgram(2));
    ASSERT_TRUE(manager->getProgramTransmitter().waitForThreadToExit(10000));

    EXPECT_EQ(imageOf(rig.device->getCurrentProgram()), imageOf(testsupport::distinctProgram(2)));
}

TEST_F(LiveTransmission, DeletingTheManagerStopsItsTransmittersPromptly)
{
    silence(DeviceRequest::TuneOctDump);
    manager->transmitCurrentTuneOctAsync(testsupport::distinctOctave(1));
    ASSERT_TRUE(clock.waitForWaiter());

    const double start = juce::Time::getMillisecondCounterHiRes();
    // The octave transmitter is parked in a wait that never ends on its own, so this bound shows
    // that deletion wakes it instead of waiting for a time-out.
    manager.reset();

    EXPECT_LT(millisecondsSince(start), 100.0);
}
} // namespace
