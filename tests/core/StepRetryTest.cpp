/*
 * Checks that a step of a device exchange is sent again when the virtual device stays silent or
 * sends a truncated answer, and is not sent again when it refuses. Each parameterised case puts a
 * fault on one request kind of the rig's virtual device and runs a process made by the rig's
 * factory. It then compares the returned code, the messages the device received, and the retry
 * counts kept by the process and by the device manager's link counters. Further tests cover the
 * retried identity inquiry, the 0 to 5 range of the retry setting and where it comes from, the
 * dialog text during a retry, and a retry inside a library receive loop.
 */
#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/MidiPortPreferences.h"
#include "midi/engine/MidiCommunicationThread.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveProgramProcess.h"
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"
#include "midi/p40716/process/TransmitCurrentProgramProcess.h"
#include "midi/p40716/process/TransmitProgramProcess.h"
#include "midi/p40716/process/TransmitTuneOctProcess.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// A step that gets no answer or a broken one goes again, up to the retries the device manager
// holds; a refusal never does; the process counts the retries and shows each while it runs.
namespace
{
using namespace p40716_midi;
using p40716_data::LibraryData;
using testsupport::imageOf;
namespace Code = midi::MidiCommunicationErrorCode;

// Program number the program processes work on; the receive case reads the device back at this
// same number to compare.
constexpr int kNumber = 37;

// How the virtual device misbehaves for the faulted request: no reply, a reply truncated to 100
// bytes, or a negative acknowledgement.
enum class Misbehaviour
{
    silent,
    broken,
    refusing
};

// The process step under test; each value maps to one factory call in create and one device
// request kind in requestOf.
enum class RetriedStep
{
    receiveProgram,
    writeProgram,
    receiveScale,
    writeOctave,
    transmitCurrentProgram
};

// One row of the table: which step, how the device misbehaves and how often, the retry setting,
// and the outcome expected.
struct RetryCase
{
    const char* name;
    RetriedStep step;
    Misbehaviour misbehaviour;
    // How many answers the fault spoils; -1 spoils every answer, which is why ReceiveAlwaysBroken
    // and WriteNeverAcknowledged run out of retries.
    int misbehavingAnswers;
    // Value given to setStepRetries, so the step can be sent at most retries + 1 times.
    int retries;
    int expectedCode;
    // The identity request is counted apart from this, and the expected retry count is this value
    // minus one.
    int expectedSends; // of the step's message
};

// Lets gtest print a failing parameter by its case name rather than as raw bytes.
void PrintTo(const RetryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Maps a step to the request kind its fault attaches to: write steps fault the dump the process
// sends, read steps fault the request; receiveProgram leaves the switch and takes the final
// return.
DeviceRequest requestOf(RetriedStep step)
{
    switch (step)
    {
    case RetriedStep::writeProgram:
        return DeviceRequest::ProgramDump;
    case RetriedStep::receiveScale:
        return DeviceRequest::TuneScaleDumpRequest;
    case RetriedStep::writeOctave:
        return DeviceRequest::TuneOctDump;
    case RetriedStep::transmitCurrentProgram:
        return DeviceRequest::CurrentProgramDump;
    case RetriedStep::receiveProgram:
        break;
    }
    return DeviceRequest::ProgramDumpRequest;
}

// Fixture holding one rig per case plus the data the processes read from or write into.
class StepRetry : public testing::TestWithParam<RetryCase>
{
protected:
    StepRetry() { clock.setAutoAdvance(0); }

    // Builds the process for a step from the rig's factory; the scale and octave steps both use
    // slot 2, and the program steps use kNumber with the shared program.
    std::unique_ptr<midi::MidiCommunicationProcess> create(RetriedStep step)
    {
        const auto& f = *rig.factory;
        switch (step)
        {
        case RetriedStep::writeProgram:
            return f.createTransmitProgramProcess(kNumber, program);
        case RetriedStep::receiveScale:
            return f.createReceiveTuneScaleProcess(2, scale);
        case RetriedStep::writeOctave:
            return f.createTransmitTuneOctProcess(2, octave);
        case RetriedStep::transmitCurrentProgram:
            return f.createTransmitCurrentProgramProcess(program);
        case RetriedStep::receiveProgram:
            break;
        }
        return f.createReceiveProgramProcess(kNumber, program);
    }

    // Runs the process on a communication thread after opening the ports, and returns its code.
    int run(midi::MidiCommunicationProcess& process) { return rig.runForCode(process); }

    // Declared before rig because rig takes the scheduler and clock by reference in its
    // initialiser, and members are built in declaration order.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    // Filled by the receive step and sent by the write steps; the receive case later compares it
    // with the device's program.
    p40716_data::ProgramData program = testsupport::distinctProgram(3);
    p40716_data::TuneScaleData scale;
    // Sent by the octave write and compared afterwards with the device's slot 2.
    p40716_data::TuneOctData octave = testsupport::distinctOctave(3);
};

TEST_P(StepRetry, GoesAgainOnlyAfterNoAnswerOrABrokenOne)
{
    const auto& c = GetParam();
    rig.fillDevice(1);
    rig.deviceManager->setStepRetries(c.retries);
    // Only one of noReply, truncation to 100 bytes and negativeAck is set per case, and
    // remainingAnswers limits how many answers the fault hits.
    VirtualDeviceFault fault;
    fault.noReply = c.misbehaviour == Misbehaviour::silent;
    fault.truncateReplyTo = c.misbehaviour == Misbehaviour::broken ? 100 : -1;
    fault.negativeAck = c.misbehaviour == Misbehaviour::refusing;
    fault.remainingAnswers = c.misbehavingAnswers;
    rig.device->setFault(requestOf(c.step), fault);
    auto process = create(c.step);

    EXPECT_EQ(run(*process), c.expectedCode);

    const auto received = rig.device->getReceivedMessages();
    // Index 0 is the identity request, so ReceiveSilentFourTimes, with 4 sends, expects 5 messages
    // in all.
    EXPECT_EQ(static_cast<int>(received.size()), 1 + c.expectedSends) << "identity request and the step's";
    // Every resend from index 2 on must equal the step's first send at index 1.
    for (size_t i = 2; i < received.size(); ++i)
        EXPECT_EQ(received[i], received[1]) << "the step goes again with the same message";
    // Both counters count resends only, so a single send gives 0 retries and
    // ReceiveSilentThreeTimes gives 3.
    EXPECT_EQ(process->getRetryCount(), c.expectedSends - 1);
    EXPECT_EQ(rig.deviceManager->getLinkCounters().retries.load(), c.expectedSends - 1);
    // Data is checked only where the exchange succeeded: the received program must equal the
    // device's, and the written octave must be on the device.
    if (c.expectedCode == Code::NoError && c.step == RetriedStep::receiveProgram)
    {
        EXPECT_EQ(imageOf(program), imageOf(rig.device->getProgram(kNumber)));
    }
    if (c.expectedCode == Code::NoError && c.step == RetriedStep::writeOctave)
    {
        EXPECT_EQ(imageOf(octave), imageOf(rig.device->getTuneOct(2)));
    }
}

// Short aliases that keep each case of the table on one line.
const auto unanswered = Misbehaviour::silent;
const auto broken = Misbehaviour::broken;
const auto refusing = Misbehaviour::refusing;
const auto receive = RetriedStep::receiveProgram;
const auto write = RetriedStep::writeProgram;

// With 3 retries, 3 silent answers leave the fourth send answered (NoError, 4 sends), while 4
// silent answers use up all 4 sends (Timeout); a refusal stops after 1 send with its NAK code
// whatever the retry setting.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepRetry,
    testing::Values(
        RetryCase{"ReceiveAnsweredAtOnce", receive, unanswered, 0, 3, Code::NoError, 1},
        RetryCase{"ReceiveSilentOnce", receive, unanswered, 1, 3, Code::NoError, 2},
        RetryCase{"ReceiveSilentThreeTimes", receive, unanswered, 3, 3, Code::NoError, 4},
        RetryCase{"ReceiveSilentFourTimes", receive, unanswered, 4, 3, Code::Timeout, 4},
        RetryCase{"ReceiveSilentOnceWithoutRetries", receive, unanswered, 1, 0, Code::Timeout, 1},
        RetryCase{"ReceiveSilentFiveTimesWithFiveRetries", receive, unanswered, 5, 5, Code::NoError, 6},
        RetryCase{"ReceiveBrokenTwice", receive, broken, 2, 3, Code::NoError, 3},
        RetryCase{"ReceiveAlwaysBroken", receive, broken, -1, 2, Code::MessageBroken, 3},
        RetryCase{"ReceiveRefused", receive, refusing, 1, 3, Code::ReceiveNakOnReceive, 1},
        RetryCase{"ScaleSilentTwice", RetriedStep::receiveScale, unanswered, 2, 3, Code::NoError, 3},
        RetryCase{"WriteUnacknowledgedOnce", write, unanswered, 1, 3, Code::NoError, 2},
        RetryCase{"WriteNeverAcknowledged", write, unanswered, -1, 3, Code::Timeout, 4},
        RetryCase{"WriteRefused", write, refusing, 1, 3, Code::ReceiveNakOnWrite, 1},
        RetryCase{"OctaveWriteUnacknowledgedTwice", RetriedStep::writeOctave, unanswered, 2, 1, Code::Timeout,
                  2},
        RetryCase{"CurrentProgramUnacknowledgedOnce", RetriedStep::transmitCurrentProgram, unanswered, 1, 3,
                  Code::NoError, 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two silent identity answers under the default 3 retries give three identical identity requests,
// then the program request, and 2 retries in the link counters.
TEST(StepRetryOfTheInquiry, AsksForTheIdentityAgainWhenNoAnswerCame)
{
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    clock.setAutoAdvance(0);
    testsupport::ExchangeRig rig{scheduler, clock};
    VirtualDeviceFault silentOnce;
    silentOnce.noReply = true;
    silentOnce.remainingAnswers = 2;
    rig.device->setFault(DeviceRequest::Identity, silentOnce);
    p40716_data::ProgramData program;
    auto process = rig.factory->createReceiveProgramProcess(kNumber, program);

    EXPECT_EQ(rig.run(*process), 0);

    const auto received = rig.device->getReceivedMessages();
    // ASSERT rather than EXPECT, so the indexing of received below stays in range.
    ASSERT_EQ(received.size(), 4u) << "three identity requests and the program's";
    EXPECT_EQ(received[1], received[0]);
    EXPECT_EQ(received[2], received[0]);
    EXPECT_EQ(rig.deviceManager->getLinkCounters().retries.load(), 2);
}

// The default is 3, and setStepRetries clamps its argument: 9 becomes 5 and -1 becomes 0.
TEST(StepRetrySetting, StaysWithinZeroToFive)
{
    EXPECT_EQ(midi::MidiDeviceManager::defaultStepRetries, 3);
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    EXPECT_EQ(rig.deviceManager->getStepRetries(), 3);
    rig.deviceManager->setStepRetries(9);
    EXPECT_EQ(rig.deviceManager->getStepRetries(), 5);
    rig.deviceManager->setStepRetries(-1);
    EXPECT_EQ(rig.deviceManager->getStepRetries(), 0);
}

TEST(StepRetrySetting, ComesFromThePreferenceRetries)
{
    testsupport::ScopedTemporaryFolder folder;
    p40716_preferences::PreferencesData preferences(folder.getFolder());
    p40716_preferences::registerDefaults(preferences);
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    // Set to 0 first, so the 3 seen after applying the preferences can only come from the
    // registered default.
    rig.deviceManager->setStepRetries(0);

    p40716_preferences::applyMidiPortPreferences(preferences, *rig.deviceManager);
    EXPECT_EQ(rig.deviceManager->getStepRetries(), 3) << "the default";
    // After the preference changes, applying it again must carry the new value.
    preferences.setInt(p40716_preferences::keys::retries, 1);
    p40716_preferences::applyMidiPortPreferences(preferences, *rig.deviceManager);
    EXPECT_EQ(rig.deviceManager->getStepRetries(), 1);
}

// ---------------------------------------------------------------------------------------
// What the dialog shows while a step goes again.

struct NoticeCase
{
    const char* name;
    StepItem item;
    RetryReason reason;
    // Retry number shown before the total; the test always passes 3 as the total.
    int retry;
    const char* text;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty fixture that only gives TEST_P its parameter type.
class RetryNotice : public testing::TestWithParam<NoticeCase>
{
};

TEST_P(RetryNotice, ShowsWhileTheStepGoesAgainAndGivesWayAfterIt)
{
    const auto& c = GetParam();
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    LibraryData library;
    ReceiveLibraryProcess process(*rig.deviceManager, library);
    // The process's own status text is set first, so the test can check that it comes back once
    // the retried step ends.
    process.setMessage("Receiving all data from the quarvel...");

    // The first retry notice replaces the status with the case's text.
    process.stepRetrying(c.item, c.reason, c.retry, 3);
    EXPECT_EQ(process.getMessage(), juce::String(juce::CharPointer_UTF8(c.text)));
    // A second retry of the same step, then the end of the retried step: the status returns to the
    // process's own text, and both calls count, giving 2 retries.
    process.stepRetrying(c.item, c.reason, c.retry + 1, 3);
    process.retriedStepEnded();

    EXPECT_EQ(process.getMessage(), juce::String("Receiving all data from the quarvel..."));
    EXPECT_EQ(process.getRetryCount(), 2);
}

// The shown number is the item index plus one (36 gives Program 37, 2 gives User scale 3);
// noAnswer and brokenAnswer read asking again, noAcknowledgement reads sending again.
INSTANTIATE_TEST_SUITE_P(
    Texts, RetryNotice,
    testing::Values(NoticeCase{"NoAnswer",
                               {StepItem::Kind::program, 36},
                               RetryReason::noAnswer,
                               2,
                               "Program 37: no answer, asking again (2 of 3)"},
                    NoticeCase{"BrokenAnswer",
                               {StepItem::Kind::userScale, 2},
                               RetryReason::brokenAnswer,
                               1,
                               "User scale 3: broken answer, asking again (1 of 3)"},
                    NoticeCase{"NoAcknowledgement",
                               {StepItem::Kind::userOctave, 5},
                               RetryReason::noAcknowledgement,
                               1,
                               "User octave 6: no acknowledgement, sending again (1 of 3)"},
                    NoticeCase{"CurrentProgram",
                               {StepItem::Kind::currentProgram, 0},
                               RetryReason::noAcknowledgement,
                               2,
                               "Current program: no acknowledgement, sending again (2 of 3)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A library receive whose program 37 (numbered from 1) goes unanswered once: the step goes
// again, the library is complete and the status text is the process's own again.
TEST(StepRetryInALoop, AnUnansweredProgramIsAskedAgainAndTheLoopGoesOn)
{
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    clock.setAutoAdvance(0);
    testsupport::ExchangeRig rig{scheduler, clock};
    // The contents returned here are what every received program is compared with.
    const auto contents = rig.fillDevice(4);
    // Watches the sysex traffic and, once the dump of program 35 goes by, makes the device leave
    // the next program dump request unanswered once, which is the request for 36.
    struct SilenceProgram36 : CVTRMidiListener
    {
        explicit SilenceProgram36(VirtualQuarvelDevice& d) : device(d) {}
        void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& m) override
        {
            const auto info = MidiMessageAnalyzer(0x0144).analyze(m);
            if (info.kind == ProgramDump && info.number == 35)
            {
                VirtualDeviceFault silence;
                silence.noReply = true;
                silence.remainingAnswers = 1;
                device.setFault(DeviceRequest::ProgramDumpRequest, silence);
            }
        }
        VirtualQuarvelDevice& device;
    } silence(*rig.device);
    // Attached before the run, so it sees every message of the loop.
    rig.deviceManager->getMidi().addListener(&silence);
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);

    EXPECT_EQ(rig.run(*process), 0);

    // Every program, the retried one included, must match what the device held.
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ(imageOf(library.program(i)), imageOf(contents.program(i))) << "program " << i;
    EXPECT_EQ(process->getRetryCount(), 1);
    EXPECT_EQ(process->getMessage(), juce::String("Receiving all data from the quarvel..."));
    // Detached before the listener, a local of this test, goes out of scope.
    rig.deviceManager->getMidi().removeListener(&silence);
}
} // namespace
