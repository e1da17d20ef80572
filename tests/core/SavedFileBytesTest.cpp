// The files the program writes keep their exact bytes from one version to the next: a file
// saved today compares equal, byte for byte, to the one checked in under tests/data/saved.
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
struct SavedFileCase
{
    // Also the name of the checked-in file under the saved data folder, and the basis of the test
    // name.
    const char* fileName;
    // Writes the record to the given path and returns the writer's error code, 0 on success.
    std::function<int(const juce::File&)> write;
};

void PrintTo(const SavedFileCase& row, std::ostream* out)
{
    *out << row.fileName;
}

std::vector<SavedFileCase> savedFileCases()
{
    using namespace testsupport;
    // Fixed seeds and a default library make each written file the same on every run, so it can
    // equal a stored copy.
    return {
        {"library.qrvllib",
         [](const juce::File& f) { return p40716_file::LibraryFileWriter(distinctLibrary(3)).write(f); }},
        {"default.qrvllib", [](const juce::File& f)
         { return p40716_file::LibraryFileWriter(p40716_data::LibraryData()).write(f); }},
        {"program.qrvlprog",
         [](const juce::File& f) { return p40716_file::ProgramFileWriter(distinctProgram(42)).write(f); }},
        {"scale.qrvltuns",
         [](const juce::File& f) { return p40716_file::TuneScaleFileWriter(distinctScale(5)).write(f); }},
        {"octave.qrvltuno",
         [](const juce::File& f) { return p40716_file::TuneOctFileWriter(distinctOctave(9)).write(f); }},
        {"preset.qrvlpreset", [](const juce::File& f)
         { return p40716_file::PresetFileWriter(distinctPreset("My Presets", 7)).write(f); }},
    };
}

class SavedFileBytes : public testing::TestWithParam<SavedFileCase>
{
};

// The offset of the first byte that differs, or -1 when both blocks are equal.
long firstDifference(const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    const auto common = std::min(a.getSize(), b.getSize());
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return (long)i;
    // When one block is a prefix of the other, the first differing offset is the shorter length;
    // for example, blocks of 10 and 12 bytes that agree up to 10 give 10.
    return a.getSize() == b.getSize() ? -1 : (long)common;
}
} // namespace

TEST_P(SavedFileBytes, EqualTheCheckedInFile)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto saved = folder.getFolder().getChildFile(GetParam().fileName);
    // Each case writes into a fresh folder, so no earlier file stands in for the one just written.
    ASSERT_EQ(GetParam().write(saved), 0);

    const auto expectedFile =
        juce::File(QRVL_TEST_DATA_DIR).getChildFile("saved").getChildFile(GetParam().fileName);
    ASSERT_TRUE(expectedFile.existsAsFile()) << expectedFile.getFullPathName();
    juce::MemoryBlock expected, actual;
    ASSERT_TRUE(expectedFile.loadFileAsData(expected));
    ASSERT_TRUE(saved.loadFileAsData(actual));
    // Reports an offset rather than whole blocks, so a failing run shows where the bytes part,
    // along with the two sizes.
    EXPECT_EQ(firstDifference(actual, expected), -1)
        << actual.getSize() << " bytes saved, " << expected.getSize() << " expected";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, SavedFileBytes, testing::ValuesIn(savedFileCases()),
    [](const testing::TestParamInfo<SavedFileCase>& kind) {
        // Test names cannot contain dots, so library.qrvllib becomes library_qrvllib.
        return juce::File::createLegalFileName(kind.param.fileName).replaceCharacter('.', '_').toStdString();
    });
