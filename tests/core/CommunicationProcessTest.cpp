/*
 * Runs each communication process the factory builds through a rig that joins the real port and
 * engine code to a virtual device. Each test checks the result code, the records against the
 * device contents, the published title, message, detail and progress, and the messages the device
 * received. One table of process rows feeds every parameterized suite: success, failures (the
 * table crossed with injectable faults), cancels for multi-step rows, and write steps that meet a
 * stray broken dump. Each test arms its faults or listeners on a fresh fixture before running, and
 * removes any listener it added before returning. Listeners on the device manager's MIDI input
 * watch replies as they arrive, then cancel the run or arm a device fault, so a fault hits one
 * chosen step.
 */
#include "midi/engine/MidiCommunicationThread.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveAllProgramProcess.h"
#include "midi/p40716/process/ReceiveAllTuneOctProcess.h"
#include "midi/p40716/process/ReceiveAllTuneScaleProcess.h"
#include "midi/p40716/process/ReceiveCurrentProgramProcess.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveProgramProcess.h"
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"
#include "midi/p40716/process/ReceiveTuneOctProcess.h"
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"
#include "midi/p40716/process/TransmitCurrentProgramProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"
#include "midi/p40716/process/TransmitProgramProcess.h"
#include "midi/p40716/process/TransmitTuneOctProcess.h"
#include "midi/p40716/process/TransmitTuneScaleProcess.h"
#include "midi/p40716/process/WriteAllProgramProcess.h"
#include "midi/p40716/process/WriteAllTuneOctProcess.h"
#include "midi/p40716/process/WriteAllTuneScaleProcess.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/p40716/process/WriteSelectedProgramProcess.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>
#include <numeric>

// Every process of the quarvel, run through the real port layer and engine against the
// virtual device: what it does when all goes well, and each failure it can end with.
namespace
{
using namespace p40716_midi;
using p40716_data::LibraryData;
using testsupport::imageOf;
namespace Code = midi::MidiCommunicationErrorCode;
using ProcessPtr = std::unique_ptr<midi::MidiCommunicationProcess>;

// What a process works on: the caller's records.
struct Records
{
    // Target of the library-wide processes; checks on entries a process must not touch compare
    // them with a default-constructed LibraryData.
    LibraryData library;
    p40716_data::ProgramData program;
    p40716_data::TuneScaleData scale;
    p40716_data::TuneOctData octave;
    // Program numbers for the selected-program rows; program 0 is not among them, which those rows
    // use to check that an unlisted program is left alone.
    const std::vector<int> selection{42, 7, 99};
};

// Numbers the single-record rows pass to the factory and then read back from the device in their
// checks.
constexpr int kProgramNumber = 57;
constexpr int kScaleIndex = 3;
constexpr int kOctaveIndex = 4;

// Decides how prepareRecords fills the records, which NAK code a failure expects, and which faults
// a row can meet.
enum class Direction
{
    Receive,
    Write
};

// One row of the table built in processCases; every parameterized suite below draws its processes
// from it.
struct ProcessCase
{
    const char* name;
    // Builds the process from the rig's factory, bound to fields of the Records the fixture owns,
    // so the checks afterwards read the same objects the process filled or sent.
    std::function<ProcessPtr(const MidiCommunicationProcessFactory&, Records&)> create;
    const char* title;
    const char* status; // nullptr: publishes no texts
    bool canCancel;
    Direction direction;
    // Request kind the device answers once per step; the failure faults are set on it, so for
    // library rows only their program steps are faulted.
    DeviceRequest stepRequest;
    // Messages the process sends after the identity request on success; the 112 of a library row
    // equals the 100 + 6 + 6 steps of the all-programs, all-scales and all-octaves rows.
    int steps;
    // For loop rows this is (steps - 1) / steps, e.g. 5/6 after six scales and 0.99 after 100
    // programs; a library receive ends at 1, a library write at 5/6, single-step rows at 0.
    float progressAfterSuccess;
    // Compares the records and the device after a successful run.
    std::function<void(const Records&, testsupport::ExchangeRig&)> expectTransferred;
};

// GoogleTest calls this overload to print the parameter in failure messages, so the row name shows
// instead of the struct's raw bytes.
void PrintTo(const ProcessCase& c, std::ostream* os)
{
    *os << c.name;
}

// Compares only the listed numbers, by image, and names the program in the message so a failure
// points at one entry.
void expectPrograms(const LibraryData& library, testsupport::ExchangeRig& rig,
                    const std::vector<int>& numbers)
{
    for (int number : numbers)
        EXPECT_EQ(imageOf(library.program(number)), imageOf(rig.device->getProgram(number)))
            << "program " << number;
}

// Walks every index from 0 to numScales - 1, so it passes only when a process has carried all
// scales.
void expectScales(const LibraryData& library, testsupport::ExchangeRig& rig)
{
    for (int i = 0; i < LibraryData::numScales; ++i)
        EXPECT_EQ(imageOf(library.scale(i)), imageOf(rig.device->getTuneScale(i))) << "scale " << i;
}

// Same as expectScales, for the octave tunings.
void expectOctaves(const LibraryData& library, testsupport::ExchangeRig& rig)
{
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        EXPECT_EQ(imageOf(library.octave(i)), imageOf(rig.device->getTuneOct(i))) << "octave " << i;
}

// Lists 0 to numPrograms - 1 for rows that cover every program.
std::vector<int> allPrograms()
{
    std::vector<int> numbers;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        numbers.push_back(i);
    return numbers;
}

// Built once and never changed; it stands for records no process has touched, so equality with it
// shows an entry was left alone.
const LibraryData& initialLibrary()
{
    static const LibraryData library;
    return library;
}

// The filtering helpers below call this again, so every suite sees the same rows in the same
// order.
std::vector<ProcessCase> processCases()
{
    const auto R = Direction::Receive;
    const auto W = Direction::Write;
    return {
        {"ReceiveLibrary", [](auto& f, auto& r) { return f.createReceiveLibraryProcess(r.library); },
         "Receive Library Data", "Receiving all data from the quarvel...", true, R,
         DeviceRequest::ProgramDumpRequest, 112, 1.0f,
         [](auto& r, auto& rig)
         {
             // The device holds seed-1 contents from the fixture, so each program, scale and
             // octave must now match them.
             expectPrograms(r.library, rig, allPrograms());
             expectScales(r.library, rig);
             expectOctaves(r.library, rig);
         }},
        {"WriteLibrary", [](auto& f, auto& r) { return f.createWriteLibraryProcess(r.library); },
         "Write Library Data", "Writing all data to the quarvel...", true, W, DeviceRequest::ProgramDump, 112,
         5.0f / 6.0f,
         [](auto& r, auto& rig)
         {
             expectPrograms(r.library, rig, allPrograms());
             expectScales(r.library, rig);
             expectOctaves(r.library, rig);
         }},
        {"ReceiveSelectedPrograms",
         [](auto& f, auto& r) { return f.createReceiveSelectedProgramProcess(r.selection, r.library); },
         "Receive Program Data", "Receiving program from the quarvel...", true, R,
         DeviceRequest::ProgramDumpRequest, 3, 2.0f / 3.0f,
         [](auto& r, auto& rig)
         {
             expectPrograms(r.library, rig, r.selection);
             // Program 0 is not in the selection, so it must still equal a fresh library.
             EXPECT_EQ(r.library.program(0), initialLibrary().program(0)) << "an unlisted program changed";
         }},
        {"WriteSelectedPrograms",
         [](auto& f, auto& r) { return f.createWriteSelectedProgramProcess(r.selection, r.library); },
         "Write Program Data", "Writing program to the quarvel...", true, W, DeviceRequest::ProgramDump, 3,
         2.0f / 3.0f,
         [](auto& r, auto& rig)
         {
             expectPrograms(r.library, rig, r.selection);
             // Write records come from seed 2 while the device holds seed 1, so an unequal program
             // 0 shows that it was not sent.
             EXPECT_NE(imageOf(r.library.program(0)), imageOf(rig.device->getProgram(0)))
                 << "an unlisted program was sent";
         }},
        {"ReceiveTuneScale",
         [](auto& f, auto& r) { return f.createReceiveTuneScaleProcess(kScaleIndex, r.scale); },
         "Receive Scale Tuning", nullptr, false, R, DeviceRequest::TuneScaleDumpRequest, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.scale), imageOf(rig.device->getTuneScale(kScaleIndex))); }},
        {"TransmitTuneScale",
         [](auto& f, auto& r) { return f.createTransmitTuneScaleProcess(kScaleIndex, r.scale); },
         "Write Scale Tuning", nullptr, false, W, DeviceRequest::TuneScaleDump, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.scale), imageOf(rig.device->getTuneScale(kScaleIndex))); }},
        {"ReceiveTuneOct",
         [](auto& f, auto& r) { return f.createReceiveTuneOctProcess(kOctaveIndex, r.octave); },
         "Receive Octave Tuning", nullptr, false, R, DeviceRequest::TuneOctDumpRequest, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.octave), imageOf(rig.device->getTuneOct(kOctaveIndex))); }},
        {"TransmitTuneOct",
         [](auto& f, auto& r) { return f.createTransmitTuneOctProcess(kOctaveIndex, r.octave); },
         "Write Octave Tuning", nullptr, false, W, DeviceRequest::TuneOctDump, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.octave), imageOf(rig.device->getTuneOct(kOctaveIndex))); }},
        {"TransmitCurrentProgram",
         [](auto& f, auto& r) { return f.createTransmitCurrentProgramProcess(r.program); },
         "Transmit to Current Program", "Transmitting program data to the quarvel current program.", false, W,
         DeviceRequest::CurrentProgramDump, 1, 0.0f,
         [](auto& r, auto& rig) { EXPECT_EQ(imageOf(r.program), imageOf(rig.device->getCurrentProgram())); }},
        {"TransmitCurrentTuneScale",
         [](auto& f, auto& r) { return f.createTransmitCurrentTuneScaleProcess(r.scale); },
         "Transmit to Current Scale Tuning", "Transmitting scale tuning data to the quarvel current program.",
         false, W, DeviceRequest::TuneScaleDump, 1, 0.0f,
         [](auto& r, auto& rig) { EXPECT_EQ(imageOf(r.scale), imageOf(rig.device->getTuneScale(0x7F))); }},
        {"TransmitCurrentTuneOct",
         [](auto& f, auto& r) { return f.createTransmitCurrentTuneOctProcess(r.octave); },
         "Transmit to Current Octave Tuning",
         "Transmitting octave tuning data to the quarvel current program.", false, W,
         DeviceRequest::TuneOctDump, 1, 0.0f,
         [](auto& r, auto& rig) { EXPECT_EQ(imageOf(r.octave), imageOf(rig.device->getTuneOct(0x7F))); }},
        {"ReceiveAllPrograms", [](auto& f, auto& r) { return f.createReceiveAllProgramProcess(r.library); },
         "Receive All Programs", nullptr, false, R, DeviceRequest::ProgramDumpRequest, 100, 0.99f,
         [](auto& r, auto& rig)
         {
             // Scale 0 left at its default shows this process touched only programs.
             expectPrograms(r.library, rig, allPrograms());
             EXPECT_EQ(r.library.scale(0), initialLibrary().scale(0)) << "a scale changed";
         }},
        {"WriteAllPrograms", [](auto& f, auto& r) { return f.createWriteAllProgramProcess(r.library); },
         "Write All Programs", nullptr, false, W, DeviceRequest::ProgramDump, 100, 0.99f,
         [](auto& r, auto& rig) { expectPrograms(r.library, rig, allPrograms()); }},
        {"ReceiveAllTuneScales",
         [](auto& f, auto& r) { return f.createReceiveAllTuneScaleProcess(r.library); },
         "Receive All Scale Tuning", nullptr, false, R, DeviceRequest::TuneScaleDumpRequest, 6, 5.0f / 6.0f,
         [](auto& r, auto& rig)
         {
             expectScales(r.library, rig);
             // Program 0 left at its default shows this process touched only scales.
             EXPECT_EQ(r.library.program(0), initialLibrary().program(0)) << "a program changed";
         }},
        {"WriteAllTuneScales", [](auto& f, auto& r) { return f.createWriteAllTuneScaleProcess(r.library); },
         "Write All Scale Tuning", nullptr, false, W, DeviceRequest::TuneScaleDump, 6, 5.0f / 6.0f,
         [](auto& r, auto& rig) { expectScales(r.library, rig); }},
        {"ReceiveAllTuneOcts", [](auto& f, auto& r) { return f.createReceiveAllTuneOctProcess(r.library); },
         "Receive All Octave Tuning", nullptr, false, R, DeviceRequest::TuneOctDumpRequest, 6, 5.0f / 6.0f,
         [](auto& r, auto& rig) { expectOctaves(r.library, rig); }},
        {"WriteAllTuneOcts", [](auto& f, auto& r) { return f.createWriteAllTuneOctProcess(r.library); },
         "Write All Octave Tuning", nullptr, false, W, DeviceRequest::TuneOctDump, 6, 5.0f / 6.0f,
         [](auto& r, auto& rig) { expectOctaves(r.library, rig); }},
        {"ReceiveProgram",
         [](auto& f, auto& r) { return f.createReceiveProgramProcess(kProgramNumber, r.program); },
         "Receive Program", nullptr, false, R, DeviceRequest::ProgramDumpRequest, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.program), imageOf(rig.device->getProgram(kProgramNumber))); }},
        {"TransmitProgram",
         [](auto& f, auto& r) { return f.createTransmitProgramProcess(kProgramNumber, r.program); },
         "Write Program", nullptr, false, W, DeviceRequest::ProgramDump, 1, 0.0f,
         [](auto& r, auto& rig)
         { EXPECT_EQ(imageOf(r.program), imageOf(rig.device->getProgram(kProgramNumber))); }},
        {"ReceiveCurrentProgram",
         [](auto& f, auto& r) { return f.createReceiveCurrentProgramProcess(r.program); },
         "Receive from Current Program", "Receiving current program data from the quarvel...", false, R,
         DeviceRequest::CurrentProgramDumpRequest, 1, 0.0f,
         [](auto& r, auto& rig) { EXPECT_EQ(imageOf(r.program), imageOf(rig.device->getCurrentProgram())); }},
    };
}

// A rig whose device answers at once and whose clock jumps over every wait nothing answers.
class ProcessTest : public testing::Test
{
protected:
    // fillDevice runs first, so the three setters after it decide the current program and the 0x7F
    // scale and octave slots that the Current rows read back, each distinct from what a write
    // sends.
    ProcessTest()
    {
        clock.setAutoAdvance(0);
        // Seed 1 differs from the seed 2 of write records, so a device entry equal to a record
        // after a write can only come from the transfer.
        deviceContents = rig.fillDevice(1);
        rig.device->setCurrentProgram(testsupport::distinctProgram(777));
        rig.device->setTuneScale(0x7F, testsupport::distinctScale(77));
        rig.device->setTuneOct(0x7F, testsupport::distinctOctave(77));
    }

    // What the caller hands over: new records to receive into, distinct ones to write.
    void prepareRecords(Direction direction)
    {
        // Receive rows keep default records, which differ from the seed-1 device, so a match
        // afterwards shows the data arrived.
        if (direction == Direction::Receive)
            return;
        records.library = testsupport::distinctLibrary(2);
        records.program = testsupport::distinctProgram(2);
        records.scale = testsupport::distinctScale(2);
        records.octave = testsupport::distinctOctave(2);
    }

    // Runs the process on a communication thread after opening the ports, and returns its code.
    int runOnThread(midi::MidiCommunicationProcess& process) { return rig.runForCode(process); }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    // Declared after scheduler and clock because it is built from references to them, and members
    // are initialized in declaration order.
    testsupport::ExchangeRig rig{scheduler, clock};
    LibraryData deviceContents;
    // GoogleTest builds a new fixture for each test, so every test starts from fresh records.
    Records records;
};

// Runs every row of processCases through the three tests below.
class EveryProcess : public ProcessTest, public testing::WithParamInterface<ProcessCase>
{
};

TEST_P(EveryProcess, TransfersTheRecordsAndSucceeds)
{
    const auto& c = GetParam();
    prepareRecords(c.direction);
    auto process = c.create(*rig.factory, records);

    // 0 is what rig.run gives for a run without error; the failure tests use runOnThread to see
    // the exact code.
    EXPECT_EQ(rig.run(*process), 0);

    c.expectTransferred(records, rig);
    EXPECT_TRUE(process->isSucceeded(Code::NoError));
    // A row without status texts must leave the message empty on success, not merely unchanged.
    EXPECT_EQ(process->getMessage(), c.status != nullptr ? juce::String(c.status) : juce::String());
    EXPECT_EQ(process->getDetail(), juce::String());
    EXPECT_FLOAT_EQ(process->getProgress(), c.progressAfterSuccess);
    EXPECT_EQ(process->getTitle(), juce::String(c.title));
    EXPECT_EQ(process->canCancel(), c.canCancel);
}

// Counts every message the device received, so a process that repeats or skips a request fails the
// size check.
TEST_P(EveryProcess, BeginsWithTheIdentityRequestAndSendsOneMessagePerStep)
{
    const auto& c = GetParam();
    prepareRecords(c.direction);
    auto process = c.create(*rig.factory, records);
    rig.run(*process);

    const auto received = rig.device->getReceivedMessages();
    // ASSERT rather than EXPECT, so a wrong count ends the test before the first message is
    // compared.
    ASSERT_EQ(received.size(), static_cast<size_t>(1 + c.steps));
    // The first message must equal, byte for byte, the identity request the generator builds with
    // the same arguments the analyzers use.
    EXPECT_EQ(received[0], SysExGenerator(0, 0x0144).createIdentityRequest());
}

TEST_P(EveryProcess, TalksOnTheChannelTheDeviceAnsweredOn)
{
    const auto& c = GetParam();
    // The device answers the identity request on channel 9, and every later message the process
    // sends must follow that answer.
    rig.device->setGlobalChannel(9);
    prepareRecords(c.direction);
    auto process = c.create(*rig.factory, records);

    EXPECT_EQ(rig.run(*process), 0);
    const auto received = rig.device->getReceivedMessages();
    // Starts at 1 to skip the identity request; byte 2 of each later message must be 0x39, whose
    // low four bits are the 9 set above.
    for (size_t i = 1; i < received.size(); ++i)
        EXPECT_EQ(static_cast<juce::uint8>(received[i][2]), 0x39) << "message " << i;
}

// The generator uses the row name as the test suffix; GoogleTest needs these unique and made only
// of letters, digits and underscores, as the table's names are.
INSTANTIATE_TEST_SUITE_P(CommunicationProcesses, EveryProcess, testing::ValuesIn(processCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------------------
// Failures: each process against each fault it can meet.

struct Failure
{
    const char* name;
    // failureCases pairs a process with this fault only when this returns true.
    std::function<bool(const ProcessCase&)> appliesTo;
    // Arms the fault on the rig; the failure test calls it before the process is created.
    std::function<void(const ProcessCase&, testsupport::ExchangeRig&)> inject;
    // Takes the row because some codes depend on it, such as the NAK code, which differs by
    // direction.
    std::function<int(const ProcessCase&)> expectedCode;
};

// Starts from a default fault and lets the caller set only the fields it needs, so each failure
// entry fits inline.
VirtualDeviceFault fault(std::function<void(VirtualDeviceFault&)> change)
{
    VirtualDeviceFault f;
    change(f);
    return f;
}

// A program dump cut short, of a number no step asks for.
juce::MemoryBlock brokenProgramDump()
{
    // Starts from a real program dump and cuts it to 300 bytes, with its last byte set to 0xF7,
    // the MIDI end-of-exclusive byte, so it still reads as a whole SysEx message of the wrong
    // length.
    auto dump = SysExGenerator(0, 0x0144).createProgramDump(0, testsupport::distinctProgram(5));
    dump.setSize(300);
    dump[299] = static_cast<char>(0xF7);
    return dump;
}

// Predicate for the faults every process can meet.
bool always(const ProcessCase&)
{
    return true;
}

// Each entry's name becomes the second half of a failure test's name.
std::vector<Failure> failures()
{
    return {
        {"SilentDevice", always,
         [](auto&, auto& rig)
         { rig.device->setFault(DeviceRequest::Identity, fault([](auto& f) { f.noReply = true; })); },
         [](auto&) { return Code::Timeout; }},
        {"OtherMaker", always,
         [](auto&, auto& rig)
         { rig.device->setFault(DeviceRequest::Identity, fault([](auto& f) { f.replyMakerId = 0x41; })); },
         [](auto&) { return Code::TargetDevice; }},
        {"OtherFamily", always,
         [](auto&, auto& rig) {
             // The identity reply names a family other than 0x0144, the one the generator and
             // analyzers are built with, which ends the run with TargetDevice.
             rig.device->setFault(DeviceRequest::Identity,
                                  fault([](auto& f) { f.replyFamilyCode = 0x0145; }));
         },
         [](auto&) { return Code::TargetDevice; }},
        {"SilentStep", always,
         [](auto& c, auto& rig)
         { rig.device->setFault(c.stepRequest, fault([](auto& f) { f.noReply = true; })); },
         [](auto&) { return Code::Timeout; }},
        {"NakOnStep", always,
         [](auto& c, auto& rig)
         { rig.device->setFault(c.stepRequest, fault([](auto& f) { f.negativeAck = true; })); },
         [](auto& c)
         { return c.direction == Direction::Receive ? Code::ReceiveNakOnReceive : Code::ReceiveNakOnWrite; }},
        // The current program is the edit buffer, which write protection does not cover.
        {"WriteProtected",
         [](auto& c) {
             // Exempts rows by name, so any new process whose name contains Current is exempted
             // too.
             return c.direction == Direction::Write &&
                    std::string(c.name).find("Current") == std::string::npos;
         },
         [](auto&, auto& rig) { rig.device->setWriteProtect(true); },
         [](auto&) { return Code::ReceiveNakOnWrite; }},
        // A truncated reply: the awaited dump, broken. (A write awaits an acknowledgement,
        // which no dump can be.)
        {"BrokenReply", [](auto& c) { return c.direction == Direction::Receive; },
         [](auto& c, auto& rig)
         { rig.device->setFault(c.stepRequest, fault([](auto& f) { f.truncateReplyTo = 20; })); },
         [](auto&) { return Code::MessageBroken; }},
    };
}

// A process row paired with one fault that applies to it.
struct FailureCase
{
    ProcessCase process;
    Failure failure;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.process.name << "_" << c.failure.name;
}

// Five faults apply to all 20 rows, write protection to the 8 writes without Current in their
// names, and the broken reply to the 9 receives: 117 cases.
std::vector<FailureCase> failureCases()
{
    std::vector<FailureCase> cases;
    for (const auto& p : processCases())
        for (const auto& f : failures())
            if (f.appliesTo(p))
                cases.push_back({p, f});
    return cases;
}

class EveryProcessFailure : public ProcessTest, public testing::WithParamInterface<FailureCase>
{
};

// Uses runOnThread to get the exact code, then checks that the published texts follow from that
// code whenever the process publishes any.
TEST_P(EveryProcessFailure, EndsWithTheCodeAndItsTexts)
{
    const auto& c = GetParam();
    prepareRecords(c.process.direction);
    c.failure.inject(c.process, rig);
    // Copied after prepareRecords and the fault, so it holds just what the process is given; only
    // single records are compared, since a library may keep entries that arrived before a failure.
    const Records before = records;
    auto process = c.process.create(*rig.factory, records);

    const int expected = c.failure.expectedCode(c.process);
    EXPECT_EQ(runOnThread(*process), expected);
    EXPECT_FALSE(process->isSucceeded(expected));
    if (c.process.status != nullptr)
    {
        // Both texts come from the shared lookup functions, so changes there carry into these
        // expectations.
        EXPECT_EQ(process->getMessage(), midi::getErrorTitleText(expected));
        EXPECT_EQ(process->getDetail(), midi::getErrorDetailText(expected));
    }
    else
    {
        EXPECT_EQ(process->getMessage(), juce::String()) << "a process without status texts published one";
        EXPECT_EQ(process->getDetail(), juce::String());
    }
    // A single record handed to a receive changes only on success.
    EXPECT_EQ(records.program, before.program);
    EXPECT_EQ(records.scale, before.scale);
    EXPECT_EQ(records.octave, before.octave);
}

// Joins process and fault names with an underscore, as the PrintTo above does.
INSTANTIATE_TEST_SUITE_P(CommunicationProcesses, EveryProcessFailure, testing::ValuesIn(failureCases()),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param.process.name) + "_" +
                                    testInfo.param.failure.name;
                         });

// ---------------------------------------------------------------------------------------
// Cancel between steps: the step whose reply arrives with the cancel ends normally, and
// the process stops before the next one.

// Asks for a cancel when the first reply to a step arrives, before the waiting task sees it.
class CancelOnFirstStepReply : public CVTRMidiListener
{
public:
    // Holds the runner by reference; tests create this listener on the stack and remove it from
    // the MIDI input before it goes out of scope.
    CancelOnFirstStepReply(midi::HeadlessCommunicationRunner& runnerToCancel) : runner(runnerToCancel) {}

    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override
    {
        const auto kind = MidiMessageAnalyzer(0x0144).analyze(message).kind;
        // Identity replies are passed over so the cancel lands on the first step, and the flag
        // keeps later replies from cancelling again.
        if (kind != IdentityReply && !canceled)
        {
            canceled = true;
            runner.requestCancel();
        }
    }

private:
    midi::HeadlessCommunicationRunner& runner;
    bool canceled = false;
};

class LoopProcessCancel : public ProcessTest, public testing::WithParamInterface<ProcessCase>
{
};

// Covers receive and write rows alike, since any reply other than the identity reply, a dump or an
// acknowledgement, triggers the cancel.
TEST_P(LoopProcessCancel, StopsBeforeTheNextStep)
{
    const auto& c = GetParam();
    prepareRecords(c.direction);
    auto process = c.create(*rig.factory, records);
    CancelOnFirstStepReply cancel(*rig.runner);
    rig.deviceManager->getMidi().addListener(&cancel);

    // 1 is what rig.run returns for this cancelled run, where a success gives 0.
    EXPECT_EQ(rig.run(*process), 1);

    EXPECT_EQ(rig.device->getReceivedMessages().size(), 2u) << "identity request and one step";
    if (c.status != nullptr)
    {
        EXPECT_EQ(process->getMessage(), juce::String("Canceled."));
        EXPECT_EQ(process->getDetail(), juce::String()) << "a cancel leaves the detail as it was";
    }
    // Removed before the listener is destroyed at the end of the test.
    rig.deviceManager->getMidi().removeListener(&cancel);
}

// Keeps the rows with more than one step, the only ones with a point between steps to cancel at:
// ten rows.
std::vector<ProcessCase> loopProcessCases()
{
    std::vector<ProcessCase> cases;
    for (const auto& c : processCases())
        if (c.steps > 1)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CommunicationProcesses, LoopProcessCancel, testing::ValuesIn(loopProcessCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------------------
// Particular cases.

TEST_F(ProcessTest, ACanceledLibraryReceiveKeepsWhatArrivedBeforeTheCancel)
{
    // A local library, not records.library, so the checks read exactly what this process filled.
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);
    CancelOnFirstStepReply cancel(*rig.runner);
    rig.deviceManager->getMidi().addListener(&cancel);

    EXPECT_EQ(rig.run(*process), 1);

    // Program 0's reply arrived with the cancel and is kept; program 1 was never asked for, so it
    // is still the default.
    EXPECT_EQ(imageOf(library.program(0)), imageOf(rig.device->getProgram(0)));
    EXPECT_EQ(library.program(1), initialLibrary().program(1));
    rig.deviceManager->getMidi().removeListener(&cancel);
}

TEST_F(ProcessTest, ALibraryReceiveCanceledDuringTheScalesReturnsCanceled)
{
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);
    int scaleDumps = 0;
    // Counts scale dumps as they arrive and cancels on the second, the reply for scale 1.
    struct CancelAtSecondScale : CVTRMidiListener
    {
        CancelAtSecondScale(int& count, midi::HeadlessCommunicationRunner& r) : dumps(count), runner(r) {}
        void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& m) override
        {
            // Only scale dumps move the count, so the program replies before them leave it at 0.
            if (MidiMessageAnalyzer(0x0144).analyze(m).kind == TuneScaleDump && ++dumps == 2)
                runner.requestCancel();
        }
        int& dumps;
        midi::HeadlessCommunicationRunner& runner;
    } cancel(scaleDumps, *rig.runner);
    rig.deviceManager->getMidi().addListener(&cancel);

    EXPECT_EQ(rig.run(*process), 1);

    EXPECT_EQ(process->getMessage(), juce::String("Canceled."));
    EXPECT_EQ(scaleDumps, 2);
    // All programs are already in by the scale steps; scale 1 arrived with the cancel, while scale
    // 2 and the octaves were never asked for.
    expectPrograms(library, rig, allPrograms());
    EXPECT_EQ(imageOf(library.scale(1)), imageOf(rig.device->getTuneScale(1)));
    EXPECT_EQ(library.scale(2), initialLibrary().scale(2));
    EXPECT_EQ(library.octave(0), initialLibrary().octave(0));
    rig.deviceManager->getMidi().removeListener(&cancel);
}

TEST_F(ProcessTest, ATimeoutOnProgram57KeepsPrograms0To56)
{
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);
    // Silences the device once program 56 has gone out.
    struct SilenceAfter56 : CVTRMidiListener
    {
        explicit SilenceAfter56(VirtualQuarvelDevice& d) : device(d) {}
        void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& m) override
        {
            const auto info = MidiMessageAnalyzer(0x0144).analyze(m);
            // Arming the fault when dump 56 arrives leaves the request for 57 unanswered, and the
            // fake clock turns that wait into a timeout.
            if (info.kind == ProgramDump && info.number == 56)
                device.setFault(DeviceRequest::ProgramDumpRequest, fault([](auto& f) { f.noReply = true; }));
        }
        VirtualQuarvelDevice& device;
    } silence(*rig.device);
    rig.deviceManager->getMidi().addListener(&silence);

    EXPECT_EQ(rig.run(*process), 1);

    EXPECT_EQ(process->getMessage(), juce::String("Timeout."));
    EXPECT_EQ(
        process->getDetail(),
        juce::String(
            "Please make sure of the MIDI port settings, and MIDI Filter SysEx setting of the quarvel."));
    // iota fills 0 to 56, the 57 programs that arrived before the silence.
    std::vector<int> first57(57);
    std::iota(first57.begin(), first57.end(), 0);
    expectPrograms(library, rig, first57);
    EXPECT_EQ(library.program(57), initialLibrary().program(57));
    rig.deviceManager->getMidi().removeListener(&silence);
}

TEST_F(ProcessTest, ANakToProgramRequest12EndsALibraryReceive)
{
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);
    struct NakAfter11 : CVTRMidiListener
    {
        explicit NakAfter11(VirtualQuarvelDevice& d) : device(d) {}
        void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& m) override
        {
            const auto info = MidiMessageAnalyzer(0x0144).analyze(m);
            // Once dump 11 arrives the request for 12 is refused, so the device has seen the
            // identity request plus requests 0 to 12: 1 + 13 messages.
            if (info.kind == ProgramDump && info.number == 11)
                device.setFault(DeviceRequest::ProgramDumpRequest,
                                fault([](auto& f) { f.negativeAck = true; }));
        }
        VirtualQuarvelDevice& device;
    } nak(*rig.device);
    rig.deviceManager->getMidi().addListener(&nak);

    EXPECT_EQ(rig.run(*process), 1);

    EXPECT_EQ(process->getMessage(), juce::String("Failed to communicate with the quarvel."));
    EXPECT_EQ(process->getDetail(), juce::String());
    EXPECT_EQ(rig.device->getReceivedMessages().size(), 1u + 13u);
    rig.deviceManager->getMidi().removeListener(&nak);
}

TEST_F(ProcessTest, AWriteOfAnEmptySelectionOnlyAsksForTheIdentity)
{
    // An empty selection leaves no steps, so the run succeeds after the identity exchange alone.
    auto process = rig.factory->createWriteSelectedProgramProcess({}, records.library);

    EXPECT_EQ(rig.run(*process), 0);
    EXPECT_EQ(rig.device->getReceivedMessages().size(), 1u);
}

TEST_F(ProcessTest, ReceivingScale3AsksForIndex3AndSetsADumpOfAnotherIndexAside)
{
    const auto unsolicited = testsupport::distinctScale(55);
    // Before its real reply the device sends an unsolicited dump of scale 5, which the process
    // must not take as the answer.
    rig.device->setFault(
        DeviceRequest::TuneScaleDumpRequest,
        fault([&](auto& f)
              { f.sendBeforeReply = {SysExGenerator(0, 0x0144).createTuneScaleDump(5, unsolicited)}; }));
    p40716_data::TuneScaleData scale;
    auto process = rig.factory->createReceiveTuneScaleProcess(3, scale);

    EXPECT_EQ(rig.run(*process), 0);

    const auto request = rig.device->getReceivedMessages().at(1);
    EXPECT_EQ(request, SysExGenerator(0, 0x0144).createTuneScaleDumpRequest(3));
    // Byte 7 of the request carries the index, 3 here.
    EXPECT_EQ(static_cast<juce::uint8>(request[7]), 0x03);
    EXPECT_EQ(imageOf(scale), imageOf(rig.device->getTuneScale(3))) << "the dump of index 3 is the reply";
    // The dump of index 5 is counted once as a message that answered no request.
    EXPECT_EQ(rig.deviceManager->getLinkCounters().notAnswers.load(), 1);
}

TEST_F(ProcessTest, AFailedSingleScaleReceiveShowsNoStatusAndNoProgress)
{
    // A single-scale receive publishes no status, so even after a timeout the message stays empty
    // and progress stays at 0.
    rig.device->setFault(DeviceRequest::TuneScaleDumpRequest, fault([](auto& f) { f.noReply = true; }));
    auto process = rig.factory->createReceiveTuneScaleProcess(0, records.scale);

    EXPECT_EQ(runOnThread(*process), Code::Timeout);
    EXPECT_EQ(process->getMessage(), juce::String());
    EXPECT_FLOAT_EQ(process->getProgress(), 0.0f);
}

TEST_F(ProcessTest, AProgramTheDeviceDoesNotHaveIsRefusedWithNak)
{
    // Program 100 comes first and is refused, so program 5 is never asked for.
    auto process = rig.factory->createReceiveSelectedProgramProcess({100, 5}, records.library);

    EXPECT_EQ(runOnThread(*process), Code::ReceiveNakOnReceive);

    const auto received = rig.device->getReceivedMessages();
    ASSERT_EQ(received.size(), 2u) << "the process stops at the first failing program";
    // Byte 7 of that request holds 0x64, which is 100, and byte 8 holds 0.
    EXPECT_EQ(static_cast<juce::uint8>(received[1][7]), 0x64);
    EXPECT_EQ(static_cast<juce::uint8>(received[1][8]), 0x00);
}
// ---------------------------------------------------------------------------------------
// Every reply answers its request: a dump that comes twice, or late, lands in no other place.

// Arms a fault for the device's next answer once the dump before the chosen one has arrived,
// so that only the answer to the chosen program, scale or octave misbehaves.
class FaultForOneAnswer : public CVTRMidiListener
{
public:
    // Setting remainingAnswers to 1 limits the fault to the single answer that follows its arming.
    FaultForOneAnswer(VirtualQuarvelDevice& d, int kind, int numberBefore, DeviceRequest r,
                      VirtualDeviceFault f)
        : device(d), dumpKind(kind), previous(numberBefore), request(r), armed(std::move(f))
    {
        armed.remainingAnswers = 1;
    }

    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& m) override
    {
        const auto info = MidiMessageAnalyzer(0x0144).analyze(m);
        // Fires on the dump numbered just before the chosen one, so the fault is in place when the
        // chosen request is answered; done keeps it from arming twice.
        if (info.kind == dumpKind && info.number == previous && !done)
        {
            done = true;
            device.setFault(request, armed);
        }
    }

private:
    VirtualQuarvelDevice& device;
    const int dumpKind;
    const int previous;
    const DeviceRequest request;
    VirtualDeviceFault armed;
    bool done = false;
};

// One place in a library receive where the device repeats a reply.
struct MisplacedReplyCase
{
    const char* name;
    int dumpKind;
    int number;
    DeviceRequest request;
    bool late; // otherwise doubled at once
};

void PrintTo(const MisplacedReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class RepeatedReply : public ProcessTest, public testing::WithParamInterface<MisplacedReplyCase>
{
};

// Whether the repeat is immediate or late, the whole library must still match the device and the
// run must succeed.
TEST_P(RepeatedReply, LandsInNoOtherPlace)
{
    const auto& c = GetParam();
    LibraryData library;
    auto process = rig.factory->createReceiveLibraryProcess(library);
    // c.number - 1 names the dump that arms the fault: 36 for program 37, 1 for scale 2, 3 for
    // octave 4.
    FaultForOneAnswer arm(*rig.device, c.dumpKind, c.number - 1, c.request,
                          fault([&](auto& f) { (c.late ? f.replyAgainLate : f.replyTwice) = true; }));
    rig.deviceManager->getMidi().addListener(&arm);

    EXPECT_EQ(rig.run(*process), 0);

    expectPrograms(library, rig, allPrograms());
    expectScales(library, rig);
    expectOctaves(library, rig);
    EXPECT_EQ(rig.deviceManager->getLinkCounters().notAnswers.load(), 1) << "the second copy is set aside";
    rig.deviceManager->getMidi().removeListener(&arm);
}

// Each kind gets one immediate repeat and one that arrives while the next number is awaited.
INSTANTIATE_TEST_SUITE_P(CommunicationProcesses, RepeatedReply,
                         testing::Values(MisplacedReplyCase{"Program37Twice", ProgramDump, 37,
                                                            DeviceRequest::ProgramDumpRequest, false},
                                         MisplacedReplyCase{"Program37AgainWhile38IsAskedFor", ProgramDump,
                                                            37, DeviceRequest::ProgramDumpRequest, true},
                                         MisplacedReplyCase{"Scale2Twice", TuneScaleDump, 2,
                                                            DeviceRequest::TuneScaleDumpRequest, false},
                                         MisplacedReplyCase{"Scale2AgainWhile3IsAskedFor", TuneScaleDump, 2,
                                                            DeviceRequest::TuneScaleDumpRequest, true},
                                         MisplacedReplyCase{"Octave4Twice", TuneOctDump, 4,
                                                            DeviceRequest::TuneOctDumpRequest, false},
                                         MisplacedReplyCase{"Octave4AgainWhile5IsAskedFor", TuneOctDump, 4,
                                                            DeviceRequest::TuneOctDumpRequest, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A write awaits an acknowledgement: a broken dump that arrives meanwhile answers nothing.
class WriteProcessStep : public ProcessTest, public testing::WithParamInterface<ProcessCase>
{
};

// Each step of the row's request kind gets a broken program dump before its acknowledgement; the
// write must set each aside and still succeed.
TEST_P(WriteProcessStep, SetsABrokenDumpAsideAndTakesTheAcknowledgement)
{
    const auto& c = GetParam();
    prepareRecords(c.direction);
    rig.device->setFault(c.stepRequest, fault([](auto& f) { f.sendBeforeReply = {brokenProgramDump()}; }));
    auto process = c.create(*rig.factory, records);

    EXPECT_EQ(runOnThread(*process), Code::NoError);

    c.expectTransferred(records, rig);
    // The fault is set for the kind of the step (a library write's: its programs).
    const int stepsOfThatKind = std::min(c.steps, LibraryData::numPrograms);
    // One set-aside message per faulted step: 3 for the selected write, 100 for all programs, and
    // for a library write only its program steps, which the min with numPrograms gives.
    EXPECT_EQ(rig.deviceManager->getLinkCounters().notAnswers.load(), stepsOfThatKind);
}

// Keeps the eleven write rows, the three Current transmits among them.
std::vector<ProcessCase> writeProcessCases()
{
    std::vector<ProcessCase> cases;
    for (const auto& c : processCases())
        if (c.direction == Direction::Write)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CommunicationProcesses, WriteProcessStep, testing::ValuesIn(writeProcessCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
} // namespace
