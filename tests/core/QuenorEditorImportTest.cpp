/*
 * Tests the importer for the older all-data file. LegacyFile builds such files in memory as a
 * chain of chunks, each behind a 32-byte header. The table of cases pairs a built byte block with
 * the read code the importer must return. For any failing code, the library must still equal the
 * one it started from. The remaining tests read a full file from disk, keep unterminated text
 * fields whole, fill short program data with zeros, and report a missing file.
 */
#include "file/FileErrorCodes.h"
#include "file/p40716/QuenorEditorLibraryDataImporter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// Builds all-data files chunk by chunk, as the older editor laid them out.
class LegacyFile
{
public:
    // Writes a 32-byte chunk header: 8 magic bytes padded with zeros, a short 32, the data size,
    // the shorts 1, 2 and 3, the item count and two zero ints. juce::MemoryOutputStream writes the
    // numbers little-endian. Magic text longer than 8 characters is cut.
    LegacyFile& chunk(const char* magic, juce::uint32 dataSize, juce::uint32 itemCount = 0)
    {
        char name[8] = {};
        std::memcpy(name, magic, juce::jmin((size_t)8, std::strlen(magic)));
        out.write(name, 8);
        out.writeShort(32);
        out.writeInt((int)dataSize);
        out.writeShort(1);
        out.writeShort(2);
        out.writeShort(3);
        out.writeInt((int)itemCount);
        out.writeInt(0);
        out.writeInt(0);
        return *this;
    }

    // The file header is a chunk with the magic "0716AllD". Its data size is never used to skip
    // data here, since the next chunk follows directly.
    LegacyFile& fileHeader() { return chunk("0716AllD", 12345); }

    LegacyFile& bytes(const void* data, size_t size)
    {
        out.write(data, size);
        return *this;
    }

    LegacyFile& filler(size_t size, int value = 0)
    {
        out.writeRepeatedByte((juce::uint8)value, size);
        return *this;
    }

    // One program chunk: record, 32 skipped bytes, programmer, comment, 24 trailing bytes.
    LegacyFile& program(const p40716_data::ProgramData& p, const char* programmer = "",
                        const char* comment = "")
    {
        // The record area is 448 + 32 + 24 + 64 + 24 = 592 bytes, matching programDataSize, so the
        // declared size fits what follows.
        chunk("0716PrgD", programDataSize);
        const auto& image = p.getImage();
        bytes(image.data(), image.size());
        filler(32, 0xEE);
        field(programmer, 24);
        field(comment, 64);
        return filler(24, 0xDD);
    }

    // The data size is count * (32 + 592) = 62400 for 100 programs. Each program i gets the test
    // support's distinct image and the programmer "P" followed by i.
    LegacyFile& programSet(int count = 100, juce::uint32 items = 100)
    {
        chunk("0716PrgS", (juce::uint32)count * (32 + programDataSize), items);
        for (int i = 0; i < count; ++i)
            program(testsupport::distinctProgram(i), ("P" + std::to_string(i)).c_str(), "comment");
        return *this;
    }

    juce::MemoryBlock data() const { return out.getMemoryBlock(); }

    static constexpr juce::uint32 programDataSize = 448 + 32 + 24 + 64 + 24;

private:
    // The text is cut to the field size and padded with zeros. A text that fills the field, such
    // as 24 letters, has no terminating zero.
    void field(const char* text, size_t size)
    {
        const auto length = juce::jmin(size, std::strlen(text));
        out.write(text, length);
        filler(size - length);
    }

    juce::MemoryOutputStream out;
};

// Builds each file lazily through a std::function, so the table can be made once and each case
// gets fresh bytes.
struct LegacyCase
{
    const char* name;
    std::function<juce::MemoryBlock()> make;
    int expected;
};

void PrintTo(const LegacyCase& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<LegacyCase> legacyCases()
{
    using namespace file;
    // The expected codes follow the chunks: an empty block or a first magic other than the file
    // header fails, and so does a set of 99 items. A program set with no third chunk after it
    // fails as well, and so does a program chunk with the wrong magic or a file that ends inside
    // the set. Three chunks without a program set still succeed, and a data size of 0xFFFFFFFF
    // fails.
    return {
        {"EmptyFile", [] { return juce::MemoryBlock(); }, ReadErrorInvalidType2},
        {"OtherFirstMagic",
         [] { return LegacyFile().chunk("0716GlbD", 0).programSet().chunk("X", 0).chunk("Y", 0).data(); },
         ReadErrorInvalidType3},
        {"NinetyNineItems", [] { return LegacyFile().fileHeader().programSet(99, 99).data(); },
         ReadErrorInvalidProgramNumber},
        {"EndsBeforeTheThirdChunkAfterAProgramSet",
         [] { return LegacyFile().fileHeader().programSet().chunk("0716GlbD", 0).data(); },
         ReadErrorInvalidType1},
        {"EndsRightAfterTheFileHeader", [] { return LegacyFile().fileHeader().data(); },
         ReadErrorInvalidType1},
        {"ProgramChunkWithOtherMagic",
         []
         {
             LegacyFile f;
             f.fileHeader().chunk("0716PrgS", 0, 100).program({}).chunk("0716Oops", 0);
             return f.data();
         },
         ReadErrorInvalidType6},
        {"FileEndsInsideTheProgramSet",
         []
         {
             LegacyFile f;
             f.fileHeader().chunk("0716PrgS", 0, 100);
             for (int i = 0; i < 10; ++i)
                 f.program({});
             return f.data();
         },
         ReadErrorInvalidType5},
        {"NoProgramSetAmongTheThreeChunks",
         [] { return LegacyFile().fileHeader().chunk("A", 4).filler(4).chunk("B", 0).chunk("C", 0).data(); },
         ReadErrorNoError},
        {"UnknownChunksBeforeTheProgramSetAreSkipped",
         []
         {
             return LegacyFile()
                 .fileHeader()
                 .chunk("0716GlbD", 100)
                 .filler(100, 0x55)
                 .programSet()
                 .chunk("E", 0)
                 .data();
         },
         ReadErrorNoError},
        {"HugeDataSizeJumpsPastTheEnd",
         [] { return LegacyFile().fileHeader().chunk("0716GlbD", 0xFFFFFFFF).data(); },
         ReadErrorInvalidType1},
    };
}

class QuenorEditorImportCases : public testing::TestWithParam<LegacyCase>
{
};

std::string legacyName(const testing::TestParamInfo<LegacyCase>& info)
{
    return info.param.name;
}
} // namespace

// Starts each case from a library of 8 distinct programs so that a failed import can be seen to
// leave it untouched.
TEST_P(QuenorEditorImportCases, ReportsItsCode)
{
    auto library = testsupport::distinctLibrary(8);
    const auto code = p40716_file::QuenorEditorLibraryDataImporter(library).readBytes(GetParam().make());
    EXPECT_EQ(code, GetParam().expected);
    if (code != file::ReadErrorNoError)
    {
        EXPECT_EQ(library, testsupport::distinctLibrary(8)) << "a failed import changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QuenorEditorImportCases, testing::ValuesIn(legacyCases()), legacyName);

// Writes the file to a temporary folder to go through read(File) rather than readBytes. A
// successful import replaces all 100 programs with their texts and resets the scale and octave
// tunings to their initial values.
TEST(QuenorEditorImport, ReadsTheHundredProgramsAndTheirTexts)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto source = folder.getFolder().getChildFile("all.qrvle_all");
    const auto contents =
        LegacyFile().fileHeader().chunk("0716GlbD", 8).filler(8).programSet().chunk("0716Tail", 0).data();
    ASSERT_TRUE(source.replaceWithData(contents.getData(), contents.getSize()));

    auto library = testsupport::distinctLibrary(3);
    ASSERT_EQ(p40716_file::QuenorEditorLibraryDataImporter(library).read(source), file::ReadErrorNoError);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(library.program(i).getImage(), testsupport::distinctProgram(i).getImage()) << i;
        EXPECT_EQ(library.program(i).getInformation().getProgrammer(), "P" + juce::String(i));
        EXPECT_EQ(library.program(i).getInformation().getComment(), "comment");
    }
    const p40716_data::LibraryData initial;
    EXPECT_EQ(library.scale(0), initial.scale(0)) << "tunings become the initial ones";
    EXPECT_EQ(library.octave(5), initial.octave(5));
}

// The 24-letter programmer fills its field with no zero, yet all 24 letters are kept. The two
// empty chunks after the set give the file enough chunks to be accepted.
TEST(QuenorEditorImport, TextFieldsWithoutNulKeepEveryCharacter)
{
    LegacyFile f;
    f.fileHeader().chunk("0716PrgS", 0, 100).program({}, "ABCDEFGHIJKLMNOPQRSTUVWX", "short");
    for (int i = 1; i < 100; ++i)
        f.program({});
    f.chunk("A", 0).chunk("B", 0);
    p40716_data::LibraryData library;
    ASSERT_EQ(p40716_file::QuenorEditorLibraryDataImporter(library).readBytes(f.data()), 0);
    EXPECT_EQ(library.program(0).getInformation().getProgrammer(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(library.program(0).getInformation().getComment(), "short");
}

TEST(QuenorEditorImport, BytesMissingAtTheEndReadAsZero)
{
    // The program set is the third chunk after the file header, so nothing is read after it.
    LegacyFile f;
    f.fileHeader().chunk("A", 0).chunk("B", 0).chunk("0716PrgS", 0, 100);
    for (int i = 0; i < 99; ++i)
        f.program({});
    // The last program chunk declares the full 592 bytes but holds only "PROG". The test expects
    // byte 0 to be 'P', byte 4 to be zero and an empty programmer.
    f.chunk("0716PrgD", LegacyFile::programDataSize).bytes("PROG", 4);
    p40716_data::LibraryData library;
    ASSERT_EQ(p40716_file::QuenorEditorLibraryDataImporter(library).readBytes(f.data()), 0);
    EXPECT_EQ(library.program(99).getImage()[0], 'P');
    EXPECT_EQ(library.program(99).getImage()[4], 0);
    EXPECT_EQ(library.program(99).getInformation().getProgrammer(), "");
}

// A path that cannot be opened gives ReadErrorOpenFile before any bytes are read.
TEST(QuenorEditorImport, MissingFileCannotBeOpened)
{
    p40716_data::LibraryData library;
    EXPECT_EQ(
        p40716_file::QuenorEditorLibraryDataImporter(library).read(juce::File("/nonexistent/x.qrvle_all")),
        file::ReadErrorOpenFile);
}
