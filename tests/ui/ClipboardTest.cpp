/*
 * Tests CVTRClipboard, which keeps a typed binary item on the system clipboard: a program's
 * serialized container is written under a type name and read back byte for byte. Clipboard text
 * that is not such an item reads as an empty block rather than as an error. An item larger than
 * maximumItemSize is refused on write and, when it appears as encoded text, is ignored without
 * being decoded. The last test starts a second copy of this test binary, limited by a gtest filter
 * to the disabled reader test, so that another process reads the clipboard while this one keeps
 * answering the request on its message loop.
 */
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/clipboard/CVTRClipboard.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The type name that items are written under; tests below also use it as the prefix of hand-made
// clipboard text, followed by a colon.
const juce::String programType("p40716_ProgramData");
// Where the reading instance of the cross-instance test writes what it found.
const char* const readerOutputVariable = "QRVL_CLIPBOARD_READER_OUTPUT";

// The bytes the clipboard is expected to carry: the program's serialized form as a raw block.
juce::MemoryBlock containerOf(const p40716_data::ProgramData& program)
{
    return program.serialize().getBlock();
}
} // namespace

// The bytes read back must equal those written, and they must deserialize to an equal program; the
// comment is also checked on its own.
TEST(Clipboard, CarriesAProgramContainerUnchanged)
{
    const auto program = testsupport::distinctProgram(7);
    CVTRClipboard clipboard;
    ASSERT_TRUE(clipboard.write(programType, containerOf(program)));
    EXPECT_TRUE(clipboard.hasType(programType));

    juce::MemoryBlock bytes;
    EXPECT_TRUE(clipboard.read(programType, bytes));
    EXPECT_EQ(bytes, containerOf(program));

    p40716_data::ProgramData pasted;
    ASSERT_TRUE(pasted.deserialize(data::SerializedData(bytes)));
    EXPECT_EQ(pasted, program);
    EXPECT_EQ(pasted.getInformation().getComment(), program.getInformation().getComment());
}

// Type names must match exactly: neither a different type nor a shorter name sharing the prefix is
// reported present.
TEST(Clipboard, AnItemOfOneTypeIsNotAnItemOfAnother)
{
    CVTRClipboard clipboard;
    ASSERT_TRUE(clipboard.write(programType, containerOf(testsupport::distinctProgram(1))));
    EXPECT_FALSE(clipboard.hasType("p40716_TuneScaleData"));
    EXPECT_FALSE(clipboard.hasType("p40716_Program"));
}

// An item one byte over the limit is enough to make write return false.
TEST(Clipboard, RefusesToWriteAnOversizedItem)
{
    juce::MemoryBlock huge(CVTRClipboard::maximumItemSize + 1, true);
    EXPECT_FALSE(CVTRClipboard().write(programType, huge));
}

class ClipboardText : public testing::TestWithParam<const char*>
{
};

// Each text is put on the clipboard directly, and none of them is a valid item. read still returns
// true, but it empties a block that held leftover bytes, so the caller gets nothing rather than
// stale data.
TEST_P(ClipboardText, IsNoProgramAndReadsAsNothing)
{
    juce::SystemClipboard::copyTextToClipboard(juce::String::fromUTF8(GetParam()));
    CVTRClipboard clipboard;
    EXPECT_FALSE(clipboard.hasType(programType));

    juce::MemoryBlock bytes("left over", 9);
    EXPECT_TRUE(clipboard.read(programType, bytes));
    EXPECT_EQ(bytes.getSize(), 0u);
}

// Covers empty text, plain text, the bare type, a space instead of the colon, wrong case, another
// type, a payload that is not base64, extra characters after the payload, and a leading space.
INSTANTIATE_TEST_SUITE_P(ForeignAndCorrupted, ClipboardText,
                         testing::Values("", "Init Program", "p40716_ProgramData", "p40716_ProgramData AAAA",
                                         "P40716_PROGRAMDATA:AAAA", "other:AAAA",
                                         "p40716_ProgramData:not base64 at all!",
                                         "p40716_ProgramData:AAAA\xc3\xa9", " p40716_ProgramData:AAAA"));

TEST(Clipboard, IgnoresAnOversizedPayloadWithoutDecodingIt)
{
    // Base64 turns each started group of 3 bytes into 4 characters, so a limit of 3 bytes would
    // give 4 characters, and this text would hold 8. hasType must reject the text from its length
    // alone.
    const auto encodedLimit = static_cast<int>((CVTRClipboard::maximumItemSize + 2) / 3 * 4);
    juce::SystemClipboard::copyTextToClipboard(programType + ":" +
                                               juce::String::repeatedString("A", encodedLimit + 4));
    EXPECT_FALSE(CVTRClipboard().hasType(programType));
}

// Run only as the second instance started by the test below: reads the clipboard there and
// writes what it found to the file named by the environment.
TEST(ClipboardReaderInstance, DISABLED_WritesTheProgramItFinds)
{
    // The parent passes the output path through the environment; without it, this test fails
    // instead of writing anywhere.
    const juce::File output(juce::SystemStats::getEnvironmentVariable(readerOutputVariable, {}));
    ASSERT_NE(output, juce::File());
    CVTRClipboard clipboard;
    juce::MemoryBlock bytes;
    // With no program on the clipboard, an empty file is written, which the parent then finds
    // unequal to the container.
    if (clipboard.hasType(programType))
        clipboard.read(programType, bytes);
    ASSERT_TRUE(output.replaceWithData(bytes.getData(), bytes.getSize()));
}

TEST(Clipboard, AnotherRunningInstancePastesTheCopiedProgram)
{
    testsupport::ScopedTemporaryFolder temporary;
    const auto output = temporary.getFolder().getChildFile("pasted.bin");
    const auto program = testsupport::distinctProgram(42);
    ASSERT_TRUE(CVTRClipboard().write(programType, containerOf(program)));

    // The child inherits the environment, so the variable is set just before the start and removed
    // once the child is done.
    setenv(readerOutputVariable, output.getFullPathName().toRawUTF8(), 1);
    juce::ChildProcess reader;
    // The child is this same executable, told to run disabled tests but filtered to the reader
    // only. The flags of 0 capture none of its output streams.
    ASSERT_TRUE(reader.start(
        juce::StringArray{juce::File::getSpecialLocation(juce::File::currentExecutableFile).getFullPathName(),
                          "--gtest_also_run_disabled_tests", "--gtest_filter=ClipboardReaderInstance.*"},
        0));
    // This instance owns the clipboard: it has to answer the reader's request while it waits.
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 20000;
    // Pumping instead of blocking on the child lets this process serve the clipboard request. The
    // loop ends when the child exits or after 20 seconds.
    while (reader.isRunning() && juce::Time::getMillisecondCounter() < giveUpAt)
        testsupport::pumpMessages(20);
    unsetenv(readerOutputVariable);

    // A child still running at this point has timed out; an exit code of 0 means its gtest run
    // passed.
    ASSERT_FALSE(reader.isRunning());
    EXPECT_EQ(reader.getExitCode(), 0u);
    juce::MemoryBlock pasted;
    ASSERT_TRUE(output.loadFileAsData(pasted));
    EXPECT_EQ(pasted, containerOf(program));
}
