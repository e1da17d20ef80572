/*
 * Checks the .syx format from both sides. SyxFileWriter turns a whole library or one program into
 * a byte image that must match, byte for byte, the dumps SysExGenerator builds on channel 0, and
 * write() saves that image to disk. SyxFileReader parses bytes or a file into a SyxFileContents.
 * Numbered dumps fill library slots and presence flags, a current-program dump fills
 * currentProgram, and unrelated messages are skipped. A parameterised suite feeds malformed inputs
 * and checks both the returned error code and that a refused read leaves a prefilled target
 * unchanged.
 */
#include "file/FileErrorCodes.h"
#include "file/p40716/SyxFileReader.h"
#include "file/p40716/SyxFileWriter.h"
#include "midi/p40716/SysExGenerator.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>

// The ".syx" interchange: what the writer puts into a file byte by byte, and what the reader
// accepts, skips and refuses.
namespace
{
using p40716_data::LibraryData;
using p40716_file::SyxFileContents;
using p40716_file::SyxFileReader;
using p40716_file::SyxFileWriter;
using testsupport::distinctLibrary;
using testsupport::distinctProgram;
using testsupport::expectSameImages;

// Second argument to every SysExGenerator here; the writer's output is compared against generators
// built with it, so a mismatch fails every byte comparison.
constexpr int kSyxFamily = 0x0144;
// Byte lengths of one numbered dump of each kind, from its opening 0xF0 to its closing byte; the
// writer test appends exactly this many bytes from each generated message.
constexpr size_t kProgramDumpLength = 522;
constexpr size_t kScaleDumpLength = 393;
constexpr size_t kOctaveDumpLength = 45;
// A full library file with no gap between dumps: 100 × 522 + 6 × 393 + 6 × 45 = 52200 + 2358 + 270
// = 54828 bytes.
constexpr size_t kLibraryFileLength = 100 * kProgramDumpLength + 6 * kScaleDumpLength + 6 * kOctaveDumpLength;

// Concatenates complete messages in the given order into one file image, so tests can mix dumps
// with unrelated traffic.
juce::MemoryBlock join(std::initializer_list<juce::MemoryBlock> messages)
{
    juce::MemoryBlock bytes;
    for (const auto& message : messages)
        bytes.append(message.getData(), message.getSize());
    return bytes;
}

// Each int is truncated to its low 8 bits by the cast, so character literals and hex constants can
// share one list.
juce::MemoryBlock bytesOf(std::initializer_list<int> values)
{
    juce::MemoryBlock bytes;
    for (int value : values)
    {
        const auto byte = static_cast<juce::uint8>(value);
        bytes.append(&byte, 1);
    }
    return bytes;
}

// No bounds check: offset must be below bytes.getSize().
juce::uint8 byteAt(const juce::MemoryBlock& bytes, size_t offset)
{
    return static_cast<const juce::uint8*>(bytes.getData())[offset];
}

// The images and notes only: the device, and so the file, carries no texts.

TEST(SyxFileWriter, WritesALibraryAsTheDumpsOfWriteAllOnChannelZero)
{
    const auto library = distinctLibrary(3);
    const SyxFileWriter writer(library);
    const auto& bytes = writer.getBytes();
    // ASSERT stops the test on a wrong length, so the fixed offsets read below cannot run past the
    // end.
    ASSERT_EQ(bytes.getSize(), kLibraryFileLength);

    // The expected image is rebuilt independently in a fixed order: programs 0–99, then scales
    // 0–5, then octaves 0–5, each as a numbered dump on channel 0.
    const p40716_midi::SysExGenerator generator(0, kSyxFamily);
    juce::MemoryBlock expected;
    for (int i = 0; i < 100; ++i)
        expected.append(generator.createProgramDump(i, library.program(i)).getData(), kProgramDumpLength);
    for (int i = 0; i < 6; ++i)
        expected.append(generator.createTuneScaleDump(i, library.scale(i)).getData(), kScaleDumpLength);
    for (int i = 0; i < 6; ++i)
        expected.append(generator.createTuneOctDump(i, library.octave(i)).getData(), kOctaveDumpLength);
    EXPECT_EQ(bytes, expected);

    // Program 99 is the last program dump; the first scale dump follows it.
    const size_t program99 = 99 * kProgramDumpLength;
    // Program 99 starts at 99 × 522 = 51678; its first nine bytes are 0xF0, the header bytes
    // shown, 0x4C at offset 6, the program number 99 at offset 7 and 0 at offset 8.
    EXPECT_EQ(bytesOf({0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x4C, 99, 0}),
              juce::MemoryBlock(static_cast<const char*>(bytes.getData()) + program99, 9));
    // The first scale dump starts right after the last program, at 52200, and has 0x44 at offset 6
    // where program dumps have 0x4C.
    EXPECT_EQ(byteAt(bytes, 100 * kProgramDumpLength + 6), 0x44);
    // The first octave dump starts at 52200 + 6 × 393 = 54558 and has 0x45 at offset 6.
    EXPECT_EQ(byteAt(bytes, 100 * kProgramDumpLength + 6 * kScaleDumpLength + 6), 0x45);
}

TEST(SyxFileWriter, WritesASingleProgramAsOneCurrentProgramDump)
{
    const auto program = distinctProgram(8);
    const SyxFileWriter writer(program);
    const auto& bytes = writer.getBytes();
    // One program is written as the unnumbered current-program dump, not as a numbered dump.
    EXPECT_EQ(bytes, p40716_midi::SysExGenerator(0, kSyxFamily).createCurrentProgramDump(program));
    // 520 bytes, two fewer than a numbered program dump, with 0x40 at offset 6.
    EXPECT_EQ(bytes.getSize(), 520u);
    EXPECT_EQ(byteAt(bytes, 6), 0x40);
}

TEST(SyxFileWriter, SavesThroughTheSafeSaverAndReportsAFolderThatIsMissing)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto target = folder.getFolder().getChildFile("library.syx");
    SyxFileWriter writer(distinctLibrary(1));
    // write() must succeed and put exactly getBytes() on disk.
    ASSERT_EQ(writer.write(target), file::WriteErrorNoError);
    juce::MemoryBlock written;
    ASSERT_TRUE(target.loadFileAsData(written));
    EXPECT_EQ(written, writer.getBytes());

    // A target inside a subfolder that does not exist is not created; write() reports
    // WriteErrorOpenFile instead.
    EXPECT_EQ(writer.write(folder.getFolder().getChildFile("missing/library.syx")), file::WriteErrorOpenFile);
}

TEST(SyxFileReader, ReadsBackWhatTheWriterWrote)
{
    const auto library = distinctLibrary(5);
    SyxFileContents contents;
    // A full library written and read back must round-trip every image and mark all 100 program
    // slots present.
    ASSERT_EQ(SyxFileReader(contents).readBytes(SyxFileWriter(library).getBytes()), file::ReadErrorNoError);
    expectSameImages(contents.library, library);
    EXPECT_EQ(contents.countPrograms(), 100);
    EXPECT_TRUE(contents.hasNumberedDumps());
    EXPECT_FALSE(contents.isSingleProgram());
    // A file made only of numbered dumps leaves currentProgram empty.
    EXPECT_FALSE(contents.currentProgram.has_value());
}

TEST(SyxFileReader, ReadsACurrentProgramDumpAsASingleProgram)
{
    const auto program = distinctProgram(12);
    SyxFileContents contents;
    ASSERT_EQ(SyxFileReader(contents).readBytes(SyxFileWriter(program).getBytes()), file::ReadErrorNoError);
    EXPECT_TRUE(contents.isSingleProgram());
    EXPECT_EQ(contents.currentProgram->getImage(), program.getImage());
    // The current program is kept apart from the library: it fills no slot, so countPrograms stays
    // 0.
    EXPECT_EQ(contents.countPrograms(), 0);
}

TEST(SyxFileReader, TakesDumpsInAnyOrderOnAnyChannelAndSkipsEverythingElse)
{
    const auto library = distinctLibrary(7);
    const p40716_midi::SysExGenerator channel5(5, kSyxFamily);
    const p40716_midi::SysExGenerator channel0(0, kSyxFamily);
    // Dumps arrive out of slot order on channels 5 and 0. The note bytes, identity request,
    // foreign SysEx, program request, other-family message and ack must all be passed over without
    // error.
    const auto bytes = join({
        bytesOf({0x90, 0x3C, 0x64}),                               // a note between messages
        channel5.createTuneOctDump(4, library.octave(4)),          //
        channel0.createIdentityRequest(),                          // universal, not a dump
        bytesOf({0xF0, 0x43, 0x10, 0x01, 0x02, 0xF7}),             // another maker
        channel5.createProgramDumpRequest(3),                      // a request of the family
        bytesOf({0xF0, 0x42, 0x30, 0x00, 0x01, 0x45, 0x4C, 0xF7}), // another family
        channel0.createAck(),                                      //
        channel5.createProgramDump(42, library.program(42)),       //
        channel0.createTuneScaleDump(2, library.scale(2)),         //
        channel5.createProgramDump(7, library.program(7)),         //
    });

    SyxFileContents contents;
    ASSERT_EQ(SyxFileReader(contents).readBytes(bytes), file::ReadErrorNoError);
    // Only the two program dumps count; program 0, absent from the file, keeps the initial image.
    EXPECT_EQ(contents.countPrograms(), 2);
    EXPECT_TRUE(contents.programPresent[42] && contents.programPresent[7]);
    EXPECT_EQ(contents.library.program(42).getImage(), library.program(42).getImage());
    EXPECT_EQ(contents.library.program(7).getImage(), library.program(7).getImage());
    EXPECT_EQ(contents.library.program(0).getImage(), p40716_data::ProgramData::getInitialImage());
    EXPECT_TRUE(contents.scalePresent[2]);
    // Presence is tracked per slot: scale 2 is flagged, scale 0 stays false.
    EXPECT_FALSE(contents.scalePresent[0]);
    EXPECT_EQ(contents.library.scale(2).getNotes(), library.scale(2).getNotes());
    EXPECT_TRUE(contents.octavePresent[4]);
    EXPECT_EQ(contents.library.octave(4).getNotes(), library.octave(4).getNotes());
}

TEST(SyxFileReader, KeepsTheLastOfTwoDumpsOfOneProgram)
{
    const p40716_midi::SysExGenerator generator(0, kSyxFamily);
    // Two dumps of program 9 back to back; the second overwrites the first and no duplicate error
    // is raised.
    const auto bytes = join({generator.createProgramDump(9, distinctProgram(1)),
                             generator.createProgramDump(9, distinctProgram(2))});
    SyxFileContents contents;
    ASSERT_EQ(SyxFileReader(contents).readBytes(bytes), file::ReadErrorNoError);
    EXPECT_EQ(contents.library.program(9).getImage(), distinctProgram(2).getImage());
}

TEST(SyxFileReader, ReadsAFileAndRefusesOneThatIsMissingOrTooLarge)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto file = folder.getFolder().getChildFile("program.syx");
    // Writes exactly the 520-byte current-program dump.
    ASSERT_TRUE(file.replaceWithData(SyxFileWriter(distinctProgram(4)).getBytes().getData(), 520));
    SyxFileContents contents;
    EXPECT_EQ(SyxFileReader(contents).read(file), file::ReadErrorNoError);
    EXPECT_TRUE(contents.isSingleProgram());

    // A path that does not exist yields ReadErrorOpenFile.
    EXPECT_EQ(SyxFileReader(contents).read(folder.getFolder().getChildFile("none.syx")),
              file::ReadErrorOpenFile);

    const auto large = folder.getFolder().getChildFile("large.syx");
    // One byte over SyxFileReader::maximumFileSize, zero-filled, must be refused with
    // ReadErrorReadData.
    juce::MemoryBlock tooMany(static_cast<size_t>(SyxFileReader::maximumFileSize + 1), true);
    ASSERT_TRUE(large.replaceWithData(tooMany.getData(), tooMany.getSize()));
    EXPECT_EQ(SyxFileReader(contents).read(large), file::ReadErrorReadData);
}

// One refused input. name becomes the test name, bytes builds the file lazily when the test runs,
// and expected is the file error code readBytes must return.
struct RefusedCase
{
    const char* name;
    std::function<juce::MemoryBlock()> bytes;
    int expected;
};

// Lets gtest print a failing case by its name instead of raw struct bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Drops the last count bytes; count must not exceed the size, since the subtraction is unsigned.
juce::MemoryBlock withoutLastBytes(juce::MemoryBlock message, size_t count)
{
    message.setSize(message.getSize() - count);
    return message;
}

// A dump cut short by some data bytes but still closed by 0xF7.
juce::MemoryBlock shortenedBy(juce::MemoryBlock message, size_t dataBytes)
{
    // Removes the closing byte plus dataBytes more, then closes again with 0xF7. A 522-byte
    // program dump shortened by 10 loses 11 bytes to 511 and ends at 512.
    auto bytes = withoutLastBytes(std::move(message), dataBytes + 1);
    const juce::uint8 end = 0xF7;
    bytes.append(&end, 1);
    return bytes;
}

juce::MemoryBlock shortenedDump(juce::MemoryBlock message)
{
    // Ten bytes cut every dump kind short, even the 45-byte octave dump, which ends at 35.
    return shortenedBy(std::move(message), 10);
}

// Channel 0 and the writer's family, shared by all refused cases; each lambda calls it when its
// test runs.
const p40716_midi::SysExGenerator kGenerator(0, kSyxFamily);

// gtest needs parameter names that are unique and made only of letters, digits and underscores,
// which holds for every case name here.
std::string refusedCaseName(const testing::TestParamInfo<RefusedCase>& info)
{
    return info.param.name;
}

class SyxFileReaderRefuses : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(SyxFileReaderRefuses, AFileWithTheCodeOfItsFault)
{
    SyxFileContents contents;
    // The target is prefilled with a known library and one presence flag, so any partial write by
    // a refused read would show.
    contents.library = distinctLibrary(9);
    contents.programPresent[0] = true;
    EXPECT_EQ(SyxFileReader(contents).readBytes(GetParam().bytes()), GetParam().expected);
    // A refused file leaves the target as it was.
    EXPECT_TRUE(contents.library == distinctLibrary(9));
    // A count of 1 shows the refused read neither cleared nor added presence flags.
    EXPECT_EQ(contents.countPrograms(), 1);
}

// Empty input, or input without any dump of the family, counts as a different device; truncation
// is a read error; out-of-range numbers and short bodies get the error of their dump kind. Program
// 100 and scale 6 are refused, and so are current scale and octave dumps, although a current
// program dump is accepted.
INSTANTIATE_TEST_SUITE_P(
    Faults, SyxFileReaderRefuses,
    testing::Values(
        RefusedCase{"Empty", [] { return juce::MemoryBlock(); }, file::ReadErrorDifferentTargetDevice},
        RefusedCase{"OnlyOtherMessages",
                    [] {
                        // Only an identity request and a note, with no dump at all, so it is
                        // refused like an empty file.
                        return join({kGenerator.createIdentityRequest(), bytesOf({0x90, 0x40, 0x40})});
                    },
                    file::ReadErrorDifferentTargetDevice},
        RefusedCase{"TextFile",
                    [] {
                        // None of these text bytes is 0xF0, so the file holds no SysEx and is
                        // refused the same way.
                        return bytesOf({'h', 'e', 'l', 'l', 'o', '\n'});
                    },
                    file::ReadErrorDifferentTargetDevice},
        RefusedCase{"MessageCutOffByTheEnd",
                    [] { return withoutLastBytes(kGenerator.createProgramDump(1, distinctProgram(1)), 1); },
                    file::ReadErrorReadData},
        RefusedCase{"MessageCutOffByTheNextOne",
                    []
                    {
                        // The first octave dump lost its closing byte and runs into the 0xF0 of
                        // the next dump; this is a read error, not a skipped message.
                        return join({withoutLastBytes(kGenerator.createTuneOctDump(1, {}), 1),
                                     kGenerator.createTuneOctDump(2, {})});
                    },
                    file::ReadErrorReadData},
        RefusedCase{"ProgramNumber100", [] { return kGenerator.createProgramDump(100, distinctProgram(1)); },
                    file::ReadErrorInvalidProgramNumber},
        RefusedCase{"ScaleIndex6", [] { return kGenerator.createTuneScaleDump(6, {}); },
                    file::ReadErrorFailedToReadTuneScaleBinary},
        RefusedCase{"ScaleOfTheCurrentProgram", [] { return kGenerator.createCurrentTuneScaleDump({}); },
                    file::ReadErrorFailedToReadTuneScaleBinary},
        RefusedCase{"OctaveOfTheCurrentProgram", [] { return kGenerator.createCurrentTuneOctDump({}); },
                    file::ReadErrorFailedToReadTuneOctBinary},
        RefusedCase{"ShortProgramDump",
                    [] { return shortenedDump(kGenerator.createProgramDump(1, distinctProgram(1))); },
                    file::ReadErrorFailedToReadProgramBinary},
        RefusedCase{"ShortCurrentProgramDump",
                    [] { return shortenedDump(kGenerator.createCurrentProgramDump(distinctProgram(1))); },
                    file::ReadErrorFailedToReadProgramBinary},
        RefusedCase{"ShortScaleDump", [] { return shortenedDump(kGenerator.createTuneScaleDump(0, {})); },
                    file::ReadErrorFailedToReadTuneScaleBinary},
        RefusedCase{"ShortOctaveDump", [] { return shortenedDump(kGenerator.createTuneOctDump(0, {})); },
                    file::ReadErrorFailedToReadTuneOctBinary},
        RefusedCase{"ScaleDumpOneNoteByteShort",
                    [] { return shortenedBy(kGenerator.createTuneScaleDump(0, {}), 1); },
                    file::ReadErrorFailedToReadTuneScaleBinary},
        RefusedCase{"OctaveDumpOneNoteByteShort",
                    [] { return shortenedBy(kGenerator.createTuneOctDump(0, {}), 1); },
                    file::ReadErrorFailedToReadTuneOctBinary},
        RefusedCase{"GoodDumpsThenABadOne",
                    []
                    {
                        // Program 0 is valid but program 120 is not; the whole file is refused,
                        // and the valid dump before the bad one is not kept.
                        return join({kGenerator.createProgramDump(0, distinctProgram(1)),
                                     kGenerator.createProgramDump(120, distinctProgram(2))});
                    },
                    file::ReadErrorInvalidProgramNumber}),
    refusedCaseName);
} // namespace
