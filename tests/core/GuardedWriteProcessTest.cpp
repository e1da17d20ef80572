/*
 * Runs GuardedWriteProcess through an ExchangeRig whose virtual device starts filled from one
 * distinct library while a second distinct library is written to it. A RecordingKeeper stands in
 * for wherever backups go. Each test may set a device fault, then builds the process and runs it
 * to a result of 0 or 1. Afterwards it reads the device back, looks at what the keeper received,
 * and checks the process's message, detail and differing items. The combined suite also counts the
 * messages the device received.
 */
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/WriteBackupKeeper.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/GuardCaseName.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

// A write with its backup before and its read-back after, against the virtual device: every
// kind of write with and without each guard, with and without a device that stores a byte
// wrong, and the failures that must leave the device untouched.
namespace
{
using namespace p40716_midi;
using p40716_data::DeviceMemoryItems;
using p40716_data::LibraryData;
using testsupport::imageOf;
namespace Code = midi::MidiCommunicationErrorCode;

// Keeps what it is handed, or fails as told.
class RecordingKeeper : public WriteBackupKeeper
{
public:
    // Counts the call and copies both arguments before deciding the result, so a test can inspect
    // what was offered even when keeping fails. An empty failure text means success.
    juce::Result keepBackup(const DeviceMemoryItems& items, const LibraryData& overwritten) override
    {
        ++calls;
        keptItems = items;
        kept = overwritten;
        return failure.isEmpty() ? juce::Result::ok() : juce::Result::fail(failure);
    }

    int calls = 0;
    DeviceMemoryItems keptItems;
    LibraryData kept;
    juce::String failure;
};

// One kind of write for the combined suite. A null first wrong program marks a kind that writes no
// programs, so the program-store fault set by storeFirstProgramWrong cannot be caught for it.
struct WriteKind
{
    const char* name;
    DeviceMemoryItems items;
    // The detail's first differing item when the device stores the first program wrong.
    const char* firstWrongProgram;
};

void PrintTo(const WriteKind& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<WriteKind> writeKinds()
{
    // In the selected kind the first wrong item is Program 43, not Program 8. The writes follow
    // the list's own order, and item names count from 1 while the list counts from 0.
    return {{"All", DeviceMemoryItems::everything(), "Program 1"},
            {"Selected", DeviceMemoryItems::programList({42, 7, 99}), "Program 43"},
            {"Scale", DeviceMemoryItems::userScale(3), nullptr},
            {"Octave", DeviceMemoryItems::userOctave(4), nullptr}};
}

// The images of the places the items name are equal in both.
void expectSamePlaces(const LibraryData& actual, const LibraryData& expected, const DeviceMemoryItems& items,
                      const char* what)
{
    // Compares only the places the items name, image against image, and tags each failure with the
    // side and the place so it says which item went wrong.
    for (const int number : items.programs)
        EXPECT_EQ(imageOf(actual.program(number)), imageOf(expected.program(number)))
            << what << " program " << number;
    for (const int index : items.scales)
        EXPECT_EQ(imageOf(actual.scale(index)), imageOf(expected.scale(index))) << what << " scale " << index;
    for (const int index : items.octaves)
        EXPECT_EQ(imageOf(actual.octave(index)), imageOf(expected.octave(index)))
            << what << " octave " << index;
}

class GuardedWrite : public testing::Test
{
protected:
    GuardedWrite()
    {
        clock.setAutoAdvance(0);
        // The device fill and the library to write come from different seeds, and the tests depend
        // on the two differing so that a written place can be told from an untouched one.
        before = rig.fillDevice(1);
        toWrite = testsupport::distinctLibrary(2);
    }

    void storeFirstProgramWrong()
    {
        // Corrupts the byte at offset 100 of a stored program for one answer only, so only the
        // first program dump the device takes is stored wrong.
        VirtualDeviceFault wrongByte;
        wrongByte.storeDifferentByteAt = 100;
        wrongByte.remainingAnswers = 1;
        rig.device->setFault(DeviceRequest::ProgramDump, wrongByte);
    }

    // These are declared before the rig, which is built from them, so they already exist when the
    // rig is constructed.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    LibraryData before;
    LibraryData toWrite;
    RecordingKeeper keeper;
};

using GuardCase = std::tuple<WriteKind, bool /* backup */, bool /* verify */, bool /* stores wrong */>;

class EveryGuardedWrite : public GuardedWrite, public testing::WithParamInterface<GuardCase>
{
};

TEST_P(EveryGuardedWrite, KeepsWhatWasThereWritesAndCatchesAWrongStore)
{
    const auto& [kind, backup, verify, storesWrong] = GetParam();
    if (storesWrong)
        storeFirstProgramWrong();
    // A null keeper turns the backup off, and the second field turns the read-back verify on.
    GuardedWriteProcess process(*rig.deviceManager, kind.items, toWrite,
                                {backup ? &keeper : nullptr, verify});

    const int result = rig.run(process);

    // Only a verified write, of a kind that includes programs, onto a device that stores wrongly
    // can fail. Every other combination must run to 0.
    const bool caught = verify && storesWrong && kind.firstWrongProgram != nullptr;
    EXPECT_EQ(result, caught ? 1 : 0);
    // The keeper is called exactly once whenever backup is on, even if verification later fails.
    EXPECT_EQ(keeper.calls, backup ? 1 : 0);
    if (backup)
    {
        EXPECT_EQ(keeper.keptItems.programs, kind.items.programs);
        expectSamePlaces(keeper.kept, before, kind.items, "backup");
    }
    // After a wrong store the device holds a corrupted program, so its contents are compared only
    // when every byte was stored as sent.
    if (!storesWrong)
        expectSamePlaces(rig.readDevice(), toWrite, kind.items, "device");
    if (caught)
    {
        EXPECT_EQ(process.getMessage(), "The quarvel holds other data than was written.");
        EXPECT_EQ(process.getDetail(), juce::String("Differing: ") + kind.firstWrongProgram);
        EXPECT_EQ(process.getDifferingItems(), juce::StringArray(kind.firstWrongProgram));
    }
    // The identity request, then one message per place for each of backup, write and verify.
    const int passes = 1 + (backup ? 1 : 0) + (verify ? 1 : 0);
    // For example, All with backup and verify gives 3 passes and 1 + 3 × everything's count
    // messages. Selected with neither gives 1 + 1 × 3 = 4.
    EXPECT_EQ(rig.device->getReceivedMessages().size(), static_cast<size_t>(1 + passes * kind.items.count()));
}

// The combination yields 4 × 2 × 2 × 2 = 32 cases, each named by guardCaseName from its tuple.
INSTANTIATE_TEST_SUITE_P(WritesWithGuards, EveryGuardedWrite,
                         testing::Combine(testing::ValuesIn(writeKinds()), testing::Bool(), testing::Bool(),
                                          testing::Bool()),
                         [](const auto& testInfo) { return testsupport::guardCaseName(testInfo.param); });

TEST_F(GuardedWrite, ABackupThatCannotBeKeptWritesNothing)
{
    keeper.failure = "Failed to access the file.";
    GuardedWriteProcess process(*rig.deviceManager, DeviceMemoryItems::everything(), toWrite,
                                {&keeper, true});

    EXPECT_EQ(rig.run(process), 1);

    // A keeper that fails must stop the process before any write, so the device still holds its
    // fill. The keeper's text is appended after the nothing-was-written sentence.
    expectSamePlaces(rig.readDevice(), before, DeviceMemoryItems::everything(), "device");
    EXPECT_EQ(process.getMessage(), "Could not keep a backup of the quarvel.");
    EXPECT_EQ(process.getDetail(), "Nothing was written. Failed to access the file.");
}

TEST_F(GuardedWrite, ABackupTheDeviceDoesNotSendWritesNothingAndSaysWhy)
{
    VirtualDeviceFault silence;
    silence.noReply = true;
    // With octave dump requests unanswered, the backup read times out, so the keeper is never
    // called and nothing is written.
    rig.device->setFault(DeviceRequest::TuneOctDumpRequest, silence);
    GuardedWriteProcess process(*rig.deviceManager, DeviceMemoryItems::everything(), toWrite,
                                {&keeper, false});

    EXPECT_EQ(rig.run(process), 1);

    EXPECT_EQ(keeper.calls, 0);
    expectSamePlaces(rig.readDevice(), before, DeviceMemoryItems::everything(), "device");
    // The timeout text from the failed read is carried into the detail.
    EXPECT_TRUE(process.getDetail().contains("Timeout.")) << process.getDetail();
}

TEST_F(GuardedWrite, AVerifyFailureNamesAtMostThreeItems)
{
    // With no remaining-answers limit every program store is wrong, so all four items differ.
    VirtualDeviceFault wrongByte;
    wrongByte.storeDifferentByteAt = 7;
    rig.device->setFault(DeviceRequest::ProgramDump, wrongByte);
    GuardedWriteProcess process(*rig.deviceManager, DeviceMemoryItems::programList({5, 6, 7, 8}), toWrite,
                                {nullptr, true});

    EXPECT_EQ(rig.run(process), 1);

    EXPECT_EQ(process.getDifferingItems().size(), 4);
    // All four are in the differing items, but the detail names only the first three, Program 6 to
    // 8 for places 5 to 7 counted from 0, and ends in an ellipsis.
    EXPECT_EQ(process.getDetail(), "Differing: Program 6, Program 7, Program 8, ...");
}

// A read-back that fails after a successful write must not read as a failed write.
struct ReadBackFault
{
    const char* name;
    VirtualDeviceFault fault;
    const char* why;
};

void PrintTo(const ReadBackFault& row, std::ostream* out)
{
    *out << row.name;
}

class FailingReadBack : public GuardedWrite, public testing::WithParamInterface<ReadBackFault>
{
};

TEST_P(FailingReadBack, SaysTheDeviceWasWrittenAndWhyTheVerifyFailed)
{
    // The fault is on the dump request, not on the dump itself, so the write succeeds and only the
    // read-back after it fails.
    rig.device->setFault(DeviceRequest::ProgramDumpRequest, GetParam().fault);
    const auto items = DeviceMemoryItems::programList({3, 4});
    GuardedWriteProcess process(*rig.deviceManager, items, toWrite, {nullptr, true});

    EXPECT_EQ(rig.run(process), 1);

    // The result is the read-back code. No differing items are given because nothing could be
    // compared, and the device still holds what was written.
    EXPECT_EQ(process.getResult(), Code::VerifyReadBackFailed);
    EXPECT_EQ(process.getMessage(), "written; verify failed: the quarvel could not be read back.");
    EXPECT_TRUE(process.getDetail().startsWith(juce::String("Reading back: ") + GetParam().why))
        << process.getDetail();
    EXPECT_TRUE(process.getDifferingItems().isEmpty());
    expectSamePlaces(rig.readDevice(), toWrite, items, "device");
}

VirtualDeviceFault silent()
{
    VirtualDeviceFault fault;
    fault.noReply = true;
    return fault;
}

VirtualDeviceFault truncated()
{
    VirtualDeviceFault fault;
    fault.truncateReplyTo = 20;
    return fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingReadBack,
                         testing::Values(ReadBackFault{"Silent", silent(), "Timeout."},
                                         ReadBackFault{"Broken", truncated(),
                                                       "Received MIDI message is broken."}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GuardedWrite, LeavesTheSourceLibraryAsItWas)
{
    // The copy is taken before the run, so comparing against it afterwards shows the process left
    // the library it was given unchanged, even with backup and verify on.
    const auto copy = toWrite;
    GuardedWriteProcess process(*rig.deviceManager, DeviceMemoryItems::everything(), toWrite,
                                {&keeper, true});
    EXPECT_EQ(rig.run(process), 0);
    EXPECT_EQ(toWrite, copy);
}
} // namespace
