/*
 * Processes here are ScriptedProcess objects whose execute runs a lambda, so each test decides
 * what is published and which code comes back. Exchange tests build an ExchangeRig from an inline
 * scheduler and a FakeMidiClock. The reply tests run waitForReply on a WaitingThread while the
 * test thread sends messages and moves the clock, calling waitForWaiter first so time never moves
 * before the wait has begun. Results are read as the kind, number and payload of an
 * AnalyzedInformation, and as codes from MidiCommunicationErrorCode. The headless runner is
 * checked for opening ports before it runs a process and for reducing any failure to 1.
 */
#include "midi/engine/MidiCommunicationError.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThread.h"
#include "midi/p40716/SysExGenerator.h"
#include "midi/p40716/process/DeviceInquiry.h"
#include "midi/p40716/process/MidiCommunicationTask.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

// The machinery every exchange runs on: error codes and their texts, the process with its
// published state, the communication thread, and the task's wait for a reply.
namespace
{
using namespace p40716_midi;
namespace Code = midi::MidiCommunicationErrorCode;

// ---------------------------------------------------------------------------------------
// Error codes.

struct ErrorCase
{
    // Codes 12 and -1 lie outside the table and must map to empty keys and texts.
    int code;
    const char* titleKey;
    // Empty where a code has no detail text, such as Canceled.
    const char* detailKey;
    const char* title;
    const char* detail;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << "code " << c.code;
}

class ErrorTexts : public testing::TestWithParam<ErrorCase>
{
};

// Each row checks both keys and both English texts of one code.
TEST_P(ErrorTexts, HaveTheirKeysAndEnglishTexts)
{
    const auto& c = GetParam();
    EXPECT_EQ(midi::getErrorTitleKey(c.code), juce::String(c.titleKey));
    EXPECT_EQ(midi::getErrorDetailKey(c.code), juce::String(c.detailKey));
    EXPECT_EQ(midi::getErrorTitleText(c.code), juce::String(c.title));
    EXPECT_EQ(midi::getErrorDetailText(c.code), juce::String(c.detail));
}

// Named by parameter index, because gtest test names may hold only letters, digits and
// underscores, and -1 has a minus sign.
INSTANTIATE_TEST_SUITE_P(
    MidiCommunicationError, ErrorTexts,
    testing::Values(
        ErrorCase{0, "MidiCommunicationNoError", "MidiCommunicationNoErrorDetail", "Succeeded.", ""},
        ErrorCase{1, "MidiCommunicationCanceled", "", "Canceled.", ""},
        ErrorCase{2, "MidiCommunicationErrorFailedToOpenDialog",
                  "MidiCommunicationErrorFailedToOpenDialogDetail", "Failed to start MIDI communication.",
                  ""},
        ErrorCase{
            3, "MidiCommunicationErrorTimeout", "MidiCommunicationErrorTimeoutDetail", "Timeout.",
            "Please make sure of the MIDI port settings, and MIDI Filter SysEx setting of the quarvel."},
        ErrorCase{4, "MidiCommunicationErrorTargetDevice", "MidiCommunicationErrorTargetDeviceDetail",
                  "The connected MIDI device is not quarvel.", "Please make sure of the MIDI port settings."},
        ErrorCase{5, "MidiCommunicationErrorReceiveNakOnReceive",
                  "MidiCommunicationErrorReceiveNakOnReceiveDetail",
                  "Failed to communicate with the quarvel.", ""},
        ErrorCase{6, "MidiCommunicationErrorReceiveNakOnWrite",
                  "MidiCommunicationErrorReceiveNakOnWriteDetail", "Error occurred while writing data.",
                  "Please make sure the Write Protect setting of the quarvel is OFF."},
        ErrorCase{7, "MidiCommunicationErrorReceiveWriteError",
                  "MidiCommunicationErrorReceiveWriteErrorDetail", "Failed to write data to the quarvel.",
                  "Received Write Error message from the quarvel."},
        ErrorCase{8, "MidiCommunicationErrorMessageBroken", "MidiCommunicationErrorMessageBrokenDetail",
                  "Received MIDI message is broken.", ""},
        ErrorCase{9, "MidiCommunicationErrorBackupFailed", "MidiCommunicationErrorBackupFailedDetail",
                  "Could not keep a backup of the quarvel.", "Nothing was written."},
        ErrorCase{10, "MidiCommunicationErrorVerifyFailed", "MidiCommunicationErrorVerifyFailedDetail",
                  "The quarvel holds other data than was written.", "Differing:"},
        ErrorCase{11, "MidiCommunicationErrorVerifyReadBackFailed",
                  "MidiCommunicationErrorVerifyReadBackFailedDetail",
                  "written; verify failed: the quarvel could not be read back.", "Reading back:"},
        ErrorCase{12, "", "", "", ""}, ErrorCase{-1, "", "", "", ""}),
    [](const auto& testInfo) { return "Code" + std::to_string(testInfo.index); });

// ---------------------------------------------------------------------------------------
// Process and thread.

// A process whose execute publishes what the test asks and returns the given code.
class ScriptedProcess : public midi::MidiCommunicationProcess
{
public:
    explicit ScriptedProcess(std::function<int(ScriptedProcess&)> body) : script(std::move(body)) {}

    midi::MidiCommunicationError execute() override { return script(*this); }
    // Only 0 counts as success for this process.
    bool isSucceeded(int code) override { return code == 0; }
    juce::String getTitle() override { return "Scripted"; }
    bool canCancel() override { return true; }

private:
    std::function<int(ScriptedProcess&)> script;
};

// Reads message and progress when the update is delivered, so merged updates show the values
// current at that moment.
struct CountingObserver : midi::MidiCommunicationProcessObserver
{
    explicit CountingObserver(midi::MidiCommunicationProcess& observed) : process(observed) {}
    void processUpdated() override
    {
        ++updates;
        lastMessage = process.getMessage();
        lastProgress = process.getProgress();
    }
    midi::MidiCommunicationProcess& process;
    int updates = 0;
    juce::String lastMessage;
    float lastProgress = -1.0f;
};

TEST(MidiCommunicationProcess, StartsEmptyWithoutThread)
{
    ScriptedProcess process([](auto&) { return 0; });
    EXPECT_FLOAT_EQ(process.getProgress(), 0.0f);
    EXPECT_EQ(process.getMessage(), juce::String());
    EXPECT_EQ(process.getDetail(), juce::String());
    EXPECT_EQ(process.getThread(), nullptr);
    EXPECT_FALSE(process.isCancelRequested());
}

TEST(MidiCommunicationProcess, UpdatesPostedBeforeTheMessageThreadRunsCollapseIntoOneWithTheLatestValues)
{
    ScriptedProcess process([](auto&) { return 0; });
    CountingObserver observer(process);
    process.addListener(&observer);

    // Five changes are published from the test thread before the message queue runs.
    process.setProgress(0.25f);
    process.setMessage("first");
    process.setDetail("detail");
    process.setMessage("second");
    process.setProgress(0.5f);
    EXPECT_EQ(observer.updates, 0) << "observers hear nothing on the publishing thread";
    testsupport::pumpMessages();

    // Five changes, one update: posts made before the queue is pumped are merged into one.
    EXPECT_EQ(observer.updates, 1);
    EXPECT_EQ(observer.lastMessage, juce::String("second"));
    EXPECT_FLOAT_EQ(observer.lastProgress, 0.5f);
    // The detail set between the two messages survives the merge.
    EXPECT_EQ(process.getDetail(), juce::String("detail"));
    process.removeListener(&observer);
}

TEST(MidiCommunicationProcess, ADeletedProcessNotifiesNobody)
{
    auto process = std::make_unique<ScriptedProcess>([](auto&) { return 0; });
    CountingObserver observer(*process);
    process->addListener(&observer);
    process->setProgress(1.0f);
    // Destroyed while its update is still queued; the pump afterwards must deliver nothing to the
    // observer.
    process.reset();

    testsupport::pumpMessages();
    EXPECT_EQ(observer.updates, 0);
}

struct FinishedListener : midi::MidiCommunicationThreadListener
{
    void communicationFinished() override { ++calls; }
    int calls = 0;
};

TEST(MidiCommunicationThread, RunsTheProcessOnItselfAndReportsOnTheMessageThread)
{
    juce::Thread* threadSeen = nullptr;
    ScriptedProcess process(
        [&](ScriptedProcess& self)
        {
            // Captured inside execute to show that it runs on the MidiCommunicationThread itself
            // and that getThread reports that thread while it runs.
            threadSeen = juce::Thread::getCurrentThread();
            EXPECT_EQ(self.getThread(), threadSeen);
            return Code::TargetDevice;
        });
    midi::MidiCommunicationThread thread(process);
    FinishedListener listener;
    thread.addListener(&listener);

    EXPECT_EQ(thread.getThreadName(), juce::String("MidiCommunicationThread"));
    thread.startThread();
    ASSERT_TRUE(thread.waitUntilFinished(10000));
    // waitUntilFinished already showed the thread is done, so stopThread with -1, an unbounded
    // wait, only joins it.
    thread.stopThread(-1);

    EXPECT_EQ(threadSeen, &thread);
    EXPECT_EQ(thread.getResult(), Code::TargetDevice);
    EXPECT_EQ(listener.calls, 0) << "the end is reported through the message thread";
    testsupport::pumpMessages();
    EXPECT_EQ(listener.calls, 1);
    thread.removeListener(&listener);
}

TEST(MidiCommunicationThread, AnExitRequestIsACancelRequestOfItsProcess)
{
    juce::WaitableEvent started, release;
    bool cancelSeen = false;
    ScriptedProcess process(
        [&](ScriptedProcess& self)
        {
            // started lets the test request the exit while execute is blocked on release.
            started.signal();
            release.wait(10000);
            cancelSeen = self.isCancelRequested();
            return Code::Canceled;
        });
    midi::MidiCommunicationThread thread(process);
    thread.startThread();
    ASSERT_TRUE(started.wait(10000));

    // The exit is signalled before release, so the flag is already set when execute reads it.
    thread.signalThreadShouldExit();
    release.signal();
    ASSERT_TRUE(thread.waitUntilFinished(10000));
    thread.stopThread(-1);

    EXPECT_TRUE(cancelSeen);
}

// ---------------------------------------------------------------------------------------
// The wait for a reply.

// Runs one waitForReply on its own thread, so the test can move time and send replies.
class WaitingThread : public juce::Thread
{
public:
    WaitingThread(MidiCommunicationTask& taskToUse, std::vector<int> kinds, int timeout)
        : juce::Thread("WaitingThread"), task(taskToUse), expected(std::move(kinds)), timeoutMs(timeout)
    {
    }
    // A juce::Thread subclass must stop its thread before its own members go; this joins it even
    // when a test ends early.
    ~WaitingThread() override { stopThread(-1); }

    void run() override
    {
        // Blocks on the task for the given kinds; any outcome, timeout included, ends in done
        // being signalled.
        result = task.waitForReply(expected, timeoutMs);
        done.signal();
    }

    // wait(0) polls without blocking.
    bool hasReturned() const { return done.wait(0); }
    bool waitForReturn() const { return done.wait(10000); }

    AnalyzedInformation result;

private:
    MidiCommunicationTask& task;
    const std::vector<int> expected;
    const int timeoutMs;
    // Manual reset, so once signalled both hasReturned and waitForReturn stay true.
    juce::WaitableEvent done{true};
};

class WaitForReply : public testing::Test
{
protected:
    // EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a constructor.
    WaitForReply() { EXPECT_TRUE(rig.deviceManager->openPorts()); }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock{0xFFFFFFFFu - 1000u}; // the counter wraps during the waits
    testsupport::ExchangeRig rig{scheduler, clock};
    MidiCommunicationTask task{*rig.deviceManager, 0};
};

TEST_F(WaitForReply, GivesUpNoEarlierThanItsTimeOutWhenNothingArrives)
{
    WaitingThread waiter(task, {ProgramDump}, 5000);
    waiter.startThread();

    // Ensures the waiter is blocked on the clock before time moves, so the advance cannot slip in
    // ahead of the wait.
    ASSERT_TRUE(clock.waitForWaiter());
    clock.advance(5000);
    ASSERT_TRUE(clock.waitForWaiter());
    // After exactly 5000 ms the waiter must still be waiting; one more millisecond passes the
    // limit.
    EXPECT_FALSE(waiter.hasReturned()) << "returned at 5000 ms";

    clock.advance(1);
    ASSERT_TRUE(waiter.waitForReturn());
    // A timeout gives kind Unknown and an empty payload.
    EXPECT_EQ(waiter.result.kind, Unknown);
    EXPECT_EQ(waiter.result.payload.getSize(), 0u);
}

TEST_F(WaitForReply, WakesAsSoonAsAnExpectedReplyIsQueued)
{
    WaitingThread waiter(task, {ProgramDump}, 5000);
    waiter.startThread();
    ASSERT_TRUE(clock.waitForWaiter());

    rig.device->setProgram(42, testsupport::distinctProgram(3));
    // Sent without moving the clock, so only the arrival of the reply can wake the waiter.
    rig.device->sendProgramDump(42);

    ASSERT_TRUE(waiter.waitForReturn());
    EXPECT_EQ(waiter.result.kind, ProgramDump);
    EXPECT_EQ(waiter.result.number, 42) << "a dump of the expected kind is taken whatever its number";
    EXPECT_EQ(waiter.result.payload, testsupport::imageOf(testsupport::distinctProgram(3)));
}

TEST_F(WaitForReply, DiscardsOtherKindsAndWaitsOnUntilTheTimeOut)
{
    WaitingThread waiter(task, {ProgramDump}, 5000);
    waiter.startThread();
    ASSERT_TRUE(clock.waitForWaiter());

    // A Nak and a tune scale dump, neither of the kind this waiter expects.
    rig.device->sendMessage(SysExGenerator(0, 0x0144).createNak());
    rig.device->sendTuneScaleDump(0);
    ASSERT_TRUE(clock.waitForWaiter());
    EXPECT_FALSE(waiter.hasReturned());

    // One millisecond past the limit, so the wait now ends by timing out.
    clock.advance(5001);
    ASSERT_TRUE(waiter.waitForReturn());
    EXPECT_EQ(waiter.result.kind, Unknown) << "not the last message seen";

    // The discarded messages are gone from the queue.
    WaitingThread second(task, {Nak, TuneScaleDump}, 0);
    second.startThread();
    ASSERT_TRUE(clock.waitForWaiter());
    clock.advance(1);
    ASSERT_TRUE(second.waitForReturn());
    EXPECT_EQ(second.result.kind, Unknown);
}

TEST_F(WaitForReply, TakesAReplyThatArrivedBeforeTheWaitBegan)
{
    rig.device->sendTuneOctDump(2);
    // Called on the test thread with no waiting allowed; it can succeed only because the dump was
    // queued before the call.
    const auto result = task.waitForReply({Broken, TuneOctDump, Nak}, 0);
    EXPECT_EQ(result.kind, TuneOctDump);
    EXPECT_EQ(result.number, 2);
}

TEST_F(WaitForReply, ReturnsABrokenDumpWhenBrokenIsExpected)
{
    auto dump = SysExGenerator(0, 0x0144).createCurrentProgramDump(testsupport::distinctProgram(1));
    // Resized to 519 bytes with 0xF7, the SysEx end byte, as the last byte, so the message still
    // ends like a complete SysEx; it is expected to be classed Broken, not CurrentProgramDump.
    dump.setSize(519);
    dump[518] = static_cast<char>(0xF7);
    rig.device->sendMessage(dump);

    // With Broken among the expected kinds, the malformed dump is returned instead of being
    // discarded.
    EXPECT_EQ(task.waitForReply({Broken, CurrentProgramDump, Nak}, 0).kind, Broken);
}

TEST_F(WaitForReply, EndsAtOnceWhenItsThreadIsAskedToExit)
{
    WaitingThread waiter(task, {Ack}, 5000);
    waiter.startThread();
    ASSERT_TRUE(clock.waitForWaiter());

    // The exit is requested without moving the clock; the wait has to notice the request on its
    // own.
    waiter.signalThreadShouldExit();

    ASSERT_TRUE(waiter.waitForReturn()) << "the clock never moved";
    EXPECT_EQ(waiter.result.kind, Unknown);
}

// ---------------------------------------------------------------------------------------
// The device inquiry.

class DeviceInquiryTest : public testing::Test
{
protected:
    DeviceInquiryTest()
    {
        clock.setAutoAdvance(0);
        EXPECT_TRUE(rig.deviceManager->openPorts());
    }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
};

TEST_F(DeviceInquiryTest, LearnsTheChannelTheDeviceAnswersOn)
{
    rig.device->setGlobalChannel(9);
    DeviceInquiry inquiry(*rig.deviceManager);

    EXPECT_EQ(inquiry.inquire(), Code::NoError);
    // The channel comes from the device's answer, here 9.
    EXPECT_EQ(inquiry.getChannel(), 9);
}

TEST_F(DeviceInquiryTest, IgnoresANakAndABrokenDumpWhileItWaits)
{
    auto broken = SysExGenerator(0, 0x0144).createProgramDump(1, testsupport::distinctProgram(1));
    broken.setSize(30);
    VirtualDeviceFault fault;
    // Sent ahead of the identity reply: a Nak and a program dump cut to 30 bytes. The inquiry
    // still succeeds, so it skipped both.
    fault.sendBeforeReply = {SysExGenerator(0, 0x0144).createNak(), broken};
    rig.device->setFault(DeviceRequest::Identity, fault);
    DeviceInquiry inquiry(*rig.deviceManager);

    EXPECT_EQ(inquiry.inquire(), Code::NoError);
}

TEST_F(DeviceInquiryTest, ChecksNeitherMemberNorVersion)
{
    // Member code and version are set to values the inquiry is expected to accept anyway.
    rig.device->setMemberCode(0x0077);
    rig.device->setVersion({9, 9, 9, 9});
    DeviceInquiry inquiry(*rig.deviceManager);

    EXPECT_EQ(inquiry.inquire(), Code::NoError);
}

TEST_F(DeviceInquiryTest, RefusesADeviceWhenTheManagerServesAnotherFamily)
{
    // The manager now serves a family code other than the device's, so the inquiry answers
    // TargetDevice.
    rig.deviceManager->setFamilyCode(0x0145);
    DeviceInquiry inquiry(*rig.deviceManager);

    EXPECT_EQ(inquiry.inquire(), Code::TargetDevice);
}

// ---------------------------------------------------------------------------------------
// The headless runner, as the dialog: ports first, then the thread.

class HeadlessRunner : public testing::Test
{
protected:
    HeadlessRunner() { clock.setAutoAdvance(0); }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    bool executed = false;
    // Sets executed, so a test can tell whether runModal got as far as running the process.
    ScriptedProcess process{[this](auto&)
                            {
                                executed = true;
                                return 0;
                            }};
};

TEST_F(HeadlessRunner, RunsTheProcessOnceThePortsAreOpen)
{
    // 0 for success, and the ports stay open afterwards.
    EXPECT_EQ(rig.runner->runModal("Title", process, false), 0);
    EXPECT_TRUE(executed);
    EXPECT_TRUE(rig.deviceManager->arePortsOpen());
}

TEST_F(HeadlessRunner, WhenThePortsDoNotOpenTheProcessNeverRuns)
{
    // An input port name that cannot be found keeps the ports closed; runModal then returns 1
    // without starting the process.
    rig.deviceManager->setInputPortName("Not there");

    EXPECT_EQ(rig.runner->runModal("Title", process, false), 1);
    EXPECT_FALSE(executed);
}

TEST_F(HeadlessRunner, AFailedProcessGivesOne)
{
    ScriptedProcess failing([](auto&) { return Code::Timeout; });
    // A failing code from the process, here Timeout, comes back as 1, not as the code itself.
    EXPECT_EQ(rig.runner->runModal("Title", failing, false), 1);
}
} // namespace
