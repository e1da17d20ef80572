/*
 * Writes the files the tool's tests read: one of each format through the project's writers, a
 * legacy all-data file assembled chunk by chunk, copies of the scala files, and some broken files.
 * The set is written once into a static temporary folder, and writeFixtures copies its files into
 * each test's own folder.
 */
#include "CliFixtures.h"

#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/SyxFileWriter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

namespace clitest
{
namespace
{
// Data size of one legacy program chunk; legacyFileOf writes the program image, then zero bytes
// for the 32 + 24 + 64 + 24 terms.
constexpr juce::uint32 kLegacyProgramSize = 448 + 32 + 24 + 64 + 24;

// Each header comes to 32 bytes: the 8-byte name, a 16-bit field, the 32-bit data size, three
// 16-bit fields, the 32-bit item count and two 32-bit zeros. memcpy takes exactly 8 bytes, so
// magic needs at least 8 characters.
void writeChunkHeader(juce::MemoryOutputStream& out, const char* magic, juce::uint32 dataSize,
                      juce::uint32 itemCount)
{
    char name[8] = {};
    std::memcpy(name, magic, 8);
    out.write(name, 8);
    out.writeShort(32);
    out.writeInt(static_cast<int>(dataSize));
    out.writeShort(1);
    out.writeShort(2);
    out.writeShort(3);
    out.writeInt(static_cast<int>(itemCount));
    out.writeInt(0);
    out.writeInt(0);
}

void writeText(const juce::File& file, const char* text)
{
    file.replaceWithText(text);
}
} // namespace

p40716_data::LibraryData fixtureLibrary()
{
    return testsupport::distinctLibrary(1);
}

p40716_data::LibraryData legacyLibrary()
{
    return testsupport::distinctLibrary(6);
}

juce::MemoryBlock legacyFileOf(const p40716_data::LibraryData& library)
{
    juce::MemoryOutputStream out;
    writeChunkHeader(out, "0716AllD", 0, 0);
    writeChunkHeader(out, "0716GlbD", 8, 0);
    out.writeRepeatedByte(0, 8);
    // The program set's size counts each program chunk as its 32-byte header plus its data.
    writeChunkHeader(out, "0716PrgS", 100 * (32 + kLegacyProgramSize), 100);
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
    {
        writeChunkHeader(out, "0716PrgD", kLegacyProgramSize, 0);
        const auto& image = library.program(i).getImage();
        out.write(image.data(), image.size());
        out.writeRepeatedByte(0, 32 + 24 + 64 + 24);
    }
    writeChunkHeader(out, "0716Tail", 0, 0);
    return out.getMemoryBlock();
}

namespace
{
void writeFixtureFiles(const juce::File& folder)
{
    using namespace p40716_file;
    const auto library = fixtureLibrary();
    LibraryFileWriter(library).write(folder.getChildFile("lib.qrvllib"));
    ProgramFileWriter(testsupport::distinctProgram(5)).write(folder.getChildFile("prog.qrvlprog"));
    ProgramFileWriter(p40716_data::ProgramData()).write(folder.getChildFile("init.qrvlprog"));
    const auto preset = testsupport::distinctPreset("qrvl.test", 2);
    PresetFileWriter(preset).write(folder.getChildFile("preset.qrvlpreset"));
    PresetFileWriter(preset).write(folder.getChildFile("installed.iqrvlpreset"));
    TuneScaleFileWriter(testsupport::distinctScale(3)).write(folder.getChildFile("scale.qrvltuns"));
    TuneOctFileWriter(testsupport::distinctOctave(4)).write(folder.getChildFile("octave.qrvltuno"));
    const auto legacy = legacyFileOf(legacyLibrary());
    folder.getChildFile("legacy.qrvle_all").replaceWithData(legacy.getData(), legacy.getSize());
    SyxFileWriter(library).write(folder.getChildFile("lib.syx"));
    SyxFileWriter(testsupport::distinctProgram(5)).write(folder.getChildFile("prog.syx"));

    // The scala files are copied as they are from the test data folder named by
    // QRVL_TEST_DATA_DIR.
    const juce::File scala(QRVL_TEST_DATA_DIR "/scala");
    for (const char* name : {"12tet.scl", "ji_12.scl", "a440_middle_c.kbm", "white_keys_major.kbm"})
        scala.getChildFile(name).copyFileTo(folder.getChildFile(name));

    // The broken files: text where an archive is expected, an empty and a truncated dump, a scale
    // without pitches, and a legacy file with a wrong header.
    writeText(folder.getChildFile("notzip.qrvllib"), "not an archive");
    writeText(folder.getChildFile("notzip.qrvlprog"), "not an archive");
    folder.getChildFile("empty.syx").create();
    const auto dump = SyxFileWriter(testsupport::distinctProgram(5)).getBytes();
    // One byte shorter than the full dump, so the file ends before the dump does.
    folder.getChildFile("cut.syx").replaceWithData(dump.getData(), dump.getSize() - 1);
    writeText(folder.getChildFile("bad.scl"), "! no pitches\nbad\n12\n100.0\n");
    writeText(folder.getChildFile("bad.qrvle_all"), "0716Nope and nothing else");
}
} // namespace

void writeFixtures(const juce::File& folder)
{
    // Written once (every save is flushed to disk, which is slow) and copied for each test.
    static testsupport::ScopedTemporaryFolder original;
    // The comma operator runs writeFixtureFiles while the static is initialised, which the
    // language does once, even with calls from several threads.
    static const bool written = (writeFixtureFiles(original.getFolder()), true);
    juce::ignoreUnused(written);
    // Only the top level's files are copied; the set has no subfolders.
    for (const auto& entry :
         juce::RangedDirectoryIterator(original.getFolder(), false, "*", juce::File::findFiles))
        entry.getFile().copyFileTo(folder.getChildFile(entry.getFile().getFileName()));
}
} // namespace clitest
