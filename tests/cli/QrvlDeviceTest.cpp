/*
 * Runs the qrvl binary in a fresh temporary folder against a virtual quarvel whose memory lives in
 * the library file named by --virtual-device, and checks the exit status and the files each run
 * leaves. The state file carries the device from one run to the next, so a write followed by a
 * receive reads back what the first run stored. One test skips the binary: it drives
 * WriteLibraryProcess through an ExchangeRig and checks that `convert` to .syx writes exactly the
 * bytes that exchange sends.
 */
#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// The device commands against the built-in virtual quarvel, and the .syx interchange
// against what an exchange really sends.
namespace
{
using clitest::runQrvl;
using p40716_data::LibraryData;
using testsupport::expectSameImages;

// Each test gets its own ScopedTemporaryFolder, and SetUp writes the shared fixture files into it
// before the test body runs.
class QrvlDevice : public testing::Test
{
protected:
    void SetUp() override { clitest::writeFixtures(dir()); }

    const juce::File& dir() const { return folder.getFolder(); }

    // EXPECT rather than ASSERT, so a failed run is reported with its stderr and the test goes on
    // to its own checks.
    void qrvl(const juce::StringArray& arguments)
    {
        const auto run = runQrvl(arguments, dir());
        EXPECT_EQ(run.exitStatus, 0) << run.err;
    }

    // The reader returns 0 on success; on failure the library is still returned as read so far,
    // and the test's comparisons report the damage.
    LibraryData readLibrary(const char* name) const
    {
        LibraryData library;
        EXPECT_EQ(p40716_file::LibraryFileReader(library).read(dir().getChildFile(name)), 0);
        return library;
    }

    testsupport::ScopedTemporaryFolder folder;
};

// Compares the whole message byte for byte with the fixed six-byte request, so a longer or shorter
// message never matches.
bool isIdentityRequest(const juce::MemoryBlock& message)
{
    const juce::uint8 request[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    return message == juce::MemoryBlock(request, sizeof(request));
}

TEST_F(QrvlDevice, ASyxOfALibraryIsWhatTheWriteLibraryProcessSendsToTheDevice)
{
    // A real-time scheduler on the system clock, so the exchange runs with real timing.
    midi::RealTimeScheduler scheduler;
    testsupport::ExchangeRig rig(scheduler, midi::MidiClock::getSystemClock());
    auto library = clitest::fixtureLibrary();
    auto process = rig.factory->createWriteLibraryProcess(library);
    // ASSERT: if the exchange fails, there are no sent bytes worth comparing.
    ASSERT_EQ(rig.run(*process), 0);

    juce::MemoryBlock sent;
    // Appends every message except the identity request, in the order received, into one block,
    // the layout of a .syx file of back-to-back messages.
    for (const auto& message : rig.device->getReceivedMessages())
        if (!isIdentityRequest(message))
            sent.append(message.getData(), message.getSize());
    // Counts every received message, including those the loop above left out of `sent`.
    ASSERT_EQ(rig.device->getReceivedMessages().size(), 1u + 112u);

    qrvl({"convert", "lib.qrvllib", "lib-by-qrvl.syx"});
    juce::MemoryBlock written;
    ASSERT_TRUE(dir().getChildFile("lib-by-qrvl.syx").loadFileAsData(written));
    // Sizes first, so a length mismatch shows as two numbers before the byte comparison.
    EXPECT_EQ(written.getSize(), sent.getSize());
    EXPECT_TRUE(written == sent);
}

TEST_F(QrvlDevice, WriteThenReceiveAcrossTwoRunsGivesTheLibraryBack)
{
    // No state file exists yet; the write run must create it, which the next line asserts.
    qrvl({"device", "write", "lib.qrvllib", "--virtual-device=state.qrvllib", "--yes"});
    ASSERT_TRUE(dir().getChildFile("state.qrvllib").existsAsFile());
    // A second process that starts the device from the state the first run saved.
    qrvl({"device", "receive", "out.qrvllib", "--virtual-device=state.qrvllib"});

    const auto received = readLibrary("out.qrvllib");
    expectSameImages(received, clitest::fixtureLibrary());
    // The device keeps no texts: what comes back equals the input once its texts are gone.
    auto withoutTexts = clitest::fixtureLibrary();
    // Clears the texts of every program, scale and octave, and leaves every image as it was.
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        withoutTexts.program(i).setInformation({});
    for (int i = 0; i < LibraryData::numScales; ++i)
        withoutTexts.scale(i).setInformation({});
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        withoutTexts.octave(i).setInformation({});
    EXPECT_TRUE(received == withoutTexts);
}

TEST_F(QrvlDevice, TheStateStartsTheDeviceAndKeepsWhatAProgramWriteChanged)
{
    // The device starts as the fixture library.
    ASSERT_TRUE(dir().getChildFile("lib.qrvllib").copyFileTo(dir().getChildFile("state.qrvllib")));
    // Program numbers are 1-based: 42 here is index 41 below.
    qrvl({"device", "write", "prog.qrvlprog", "--program", "42", "--virtual-device=state.qrvllib", "--yes"});
    qrvl({"device", "receive", "out.qrvllib", "--virtual-device=state.qrvllib"});

    auto expected = clitest::fixtureLibrary();
    // Only program 42 differs from the fixture, holding the image of prog.qrvlprog.
    expected.program(41).setImage(testsupport::distinctProgram(5).getImage());
    expectSameImages(readLibrary("out.qrvllib"), expected);

    // Receiving a single program reads it from the same saved state.
    qrvl({"device", "receive", "one.qrvlprog", "--program", "42", "--virtual-device=state.qrvllib"});
    p40716_data::ProgramData one;
    ASSERT_EQ(p40716_file::ProgramFileReader(one).read(dir().getChildFile("one.qrvlprog")), 0);
    EXPECT_EQ(one.getImage(), testsupport::distinctProgram(5).getImage());
}

TEST_F(QrvlDevice, CtrlCCancelsTheExchangeAndStillSavesTheState)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "a console control event reaches only a program in a console, and the tests "
                    "run without one under Wine";
#endif
    // The silent device keeps the exchange waiting for its 3-second inquiry time-out.
    const auto run = runQrvl(
        {"device", "receive", "out.qrvllib", "--virtual-device=state.qrvllib", "--virtual-fault=silent"},
        dir(), {}, 1500);
    // Cancelling counts as a failure: exit status 1 with error 1 on stderr.
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("error 1: Canceled.\n"), std::string::npos) << run.err;
    // No output file is left, yet the state file, absent before this run, is written.
    EXPECT_FALSE(dir().getChildFile("out.qrvllib").exists());
    EXPECT_TRUE(dir().getChildFile("state.qrvllib").existsAsFile());
}

TEST_F(QrvlDevice, AFailedWriteLeavesTheStateAsTheDeviceHasIt)
{
    ASSERT_TRUE(dir().getChildFile("lib.qrvllib").copyFileTo(dir().getChildFile("state.qrvllib")));
    // The legacy file is refused with status 2, unlike the device refusal below, which gives 1.
    const auto run =
        runQrvl({"device", "write", "legacy.qrvle_all", "--virtual-device=state.qrvllib", "--yes"}, dir());
    EXPECT_EQ(run.exitStatus, 2);
    const auto refused = runQrvl({"device", "write", "prog.qrvlprog", "--program", "1",
                                  "--virtual-device=state.qrvllib", "--virtual-fault=write-protect", "--yes"},
                                 dir());
    EXPECT_EQ(refused.exitStatus, 1);
    // After both refused writes the state still holds the fixture's images.
    expectSameImages(readLibrary("state.qrvllib"), clitest::fixtureLibrary());
}
} // namespace
