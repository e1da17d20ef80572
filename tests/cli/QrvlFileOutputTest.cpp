/*
 * Runs `info`, `convert` and `tuning` on the fixture files and compares what they write or print
 * with records built in the test, or with the bytes the file writers produce from them. The
 * fixture class gives each test a fresh folder and helpers that read back libraries, programs and
 * raw bytes from it. Hex strings in the JSON output are checked through hexOf, which uses the same
 * JUCE conversion as the expected values.
 */
#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/OctScalaFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/SyxFileWriter.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// What the tool writes and prints, compared with the records it came from.
namespace
{
using clitest::runQrvl;
using p40716_data::LibraryData;
using testsupport::expectSameImages;

class QrvlFiles : public testing::Test
{
protected:
    void SetUp() override { clitest::writeFixtures(dir()); }

    const juce::File& dir() const { return folder.getFolder(); }

    // Returns the run so a test can check what it printed; a non-zero status fails the test but
    // still returns.
    clitest::QrvlRun qrvl(const juce::StringArray& arguments)
    {
        auto run = runQrvl(arguments, dir());
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return run;
    }

    LibraryData readLibrary(const char* name) const
    {
        LibraryData library;
        EXPECT_EQ(p40716_file::LibraryFileReader(library).read(dir().getChildFile(name)), 0);
        return library;
    }

    p40716_data::ProgramData readProgram(const char* name) const
    {
        p40716_data::ProgramData program;
        EXPECT_EQ(p40716_file::ProgramFileReader(program).read(dir().getChildFile(name)), 0);
        return program;
    }

    // A missing file gives an empty block without any failure here, so the comparison that follows
    // is what fails.
    juce::MemoryBlock bytesOf(const char* name) const
    {
        juce::MemoryBlock bytes;
        dir().getChildFile(name).loadFileAsData(bytes);
        return bytes;
    }

    testsupport::ScopedTemporaryFolder folder;
};

juce::String hexOf(const void* data, size_t size)
{
    // Group size 0 puts no separators between the bytes, two hex digits per byte.
    return juce::String::toHexString(data, static_cast<int>(size), 0);
}

TEST_F(QrvlFiles, InfoJsonOfTheInitialProgramIsExactlyTheDocumentedShape)
{
    const auto& image = p40716_data::ProgramData::getInitialImage();
    // An exact string, so key order, spacing and the trailing newline are all checked.
    const std::string expected =
        "{\"kind\": \"program\", \"programs\": [{\"number\": 1, \"name\": \"Init Program\", "
        "\"vco1\": \"SAW\", \"vco2\": \"SAW\", \"slider\": \"PITCH BEND\", "
        "\"microtuning\": \"Equal Temp\", \"programmer\": \"\", \"comment\": \"\", "
        "\"image\": \"" +
        hexOf(image.data(), image.size()).toStdString() + "\"}], \"scales\": [], \"octaves\": []}\n";
    EXPECT_EQ(qrvl({"info", "init.qrvlprog", "--json"}).out, expected);
    // A 448-byte image gives 448 × 2 = 896 hex digits.
    EXPECT_EQ(hexOf(image.data(), image.size()).length(), 896);
}

TEST_F(QrvlFiles, InfoJsonOfALibraryCarriesEveryRecordAndText)
{
    const auto json =
        juce::JSON::parse(juce::String::fromUTF8(qrvl({"info", "lib.qrvllib", "--json"}).out.c_str()));
    const auto library = clitest::fixtureLibrary();
    ASSERT_TRUE(json.isObject());
    EXPECT_EQ(json["kind"].toString(), "library");
    // A library file has no preset information, so the key is left out.
    EXPECT_FALSE(json.hasProperty("preset"));

    const auto* programs = json["programs"].getArray();
    ASSERT_NE(programs, nullptr);
    ASSERT_EQ(programs->size(), 100);
    for (int i = 0; i < 100; ++i)
    {
        const auto& entry = programs->getReference(i);
        const auto& program = library.program(i);
        EXPECT_EQ(static_cast<int>(entry["number"]), i + 1);
        EXPECT_EQ(entry["name"].toString(), program.getName());
        EXPECT_EQ(entry["programmer"].toString(), program.getInformation().getProgrammer());
        EXPECT_EQ(entry["comment"].toString(), program.getInformation().getComment());
        // The 448 bytes of each program image, the same length the previous test checks.
        EXPECT_EQ(entry["image"].toString(), hexOf(program.getImage().data(), 448));
    }
    // Parsed objects keep their keys in the order they appear in the text, so this checks the
    // order the tool prints them in.
    const auto& names = programs->getReference(0).getDynamicObject()->getProperties();
    const char* order[] = {"number",      "name",       "vco1",    "vco2", "slider",
                           "microtuning", "programmer", "comment", "image"};
    ASSERT_EQ(names.size(), 9);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(names.getName(k).toString(), order[k]);

    const auto* scales = json["scales"].getArray();
    const auto* octaves = json["octaves"].getArray();
    ASSERT_TRUE(scales != nullptr && octaves != nullptr);
    ASSERT_EQ(scales->size(), 6);
    ASSERT_EQ(octaves->size(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(static_cast<int>(scales->getReference(i)["number"]), i + 1);
        EXPECT_EQ(scales->getReference(i)["notes"].toString(),
                  hexOf(library.scale(i).getNotes().data(), 384));
        EXPECT_EQ(scales->getReference(i)["programmer"].toString(),
                  library.scale(i).getInformation().getProgrammer());
        EXPECT_EQ(octaves->getReference(i)["notes"].toString(),
                  hexOf(library.octave(i).getNotes().data(), 36));
        EXPECT_EQ(octaves->getReference(i)["comment"].toString(),
                  library.octave(i).getInformation().getComment());
    }
}

TEST_F(QrvlFiles, InfoJsonOfAPresetEndsWithItsInformation)
{
    // A preset carries its programs but no scales, so that array is empty.
    const auto json = juce::JSON::parse(juce::String(qrvl({"info", "preset.qrvlpreset", "--json"}).out));
    const auto& preset = json["preset"];
    EXPECT_EQ(preset["DataID"].toString(), "qrvl.test");
    EXPECT_EQ(preset["Name"].toString(), "Preset 2");
    EXPECT_EQ(preset["Author"].toString(), "Author");
    EXPECT_EQ(static_cast<int>(preset["Version"]), 2);
    EXPECT_EQ(static_cast<int>(preset["NumOfProg"]), 64);
    EXPECT_EQ(preset["Date"].toString(), "2024/01/02");
    EXPECT_EQ(preset["Prefix"].toString(), "P");
    EXPECT_EQ(preset["Copyright"].toString(), "(c) nobody");
    ASSERT_TRUE(json["programs"].isArray() && json["scales"].isArray());
    EXPECT_EQ(json["programs"].getArray()->size(), 100);
    EXPECT_EQ(json["scales"].getArray()->size(), 0);
}

TEST_F(QrvlFiles, ALibraryGoesToSyxAndBackWithEveryImage)
{
    qrvl({"convert", "lib.qrvllib", "out.syx"});
    // The file must equal, byte for byte, what SyxFileWriter makes from the fixture library.
    EXPECT_EQ(bytesOf("out.syx"), p40716_file::SyxFileWriter(clitest::fixtureLibrary()).getBytes());

    qrvl({"convert", "out.syx", "back.qrvllib"});
    const auto back = readLibrary("back.qrvllib");
    expectSameImages(back, clitest::fixtureLibrary());
    // A .syx carries no texts.
    EXPECT_EQ(back.program(0).getInformation().getProgrammer(), "");
}

TEST_F(QrvlFiles, AProgramGoesToSyxAndBack)
{
    qrvl({"convert", "prog.qrvlprog", "out.syx"});
    // A single program becomes a .syx of its own, not a whole library.
    EXPECT_EQ(bytesOf("out.syx").getSize(), 520u);
    qrvl({"convert", "out.syx", "back.qrvlprog"});
    EXPECT_EQ(readProgram("back.qrvlprog").getImage(), testsupport::distinctProgram(5).getImage());
}

TEST_F(QrvlFiles, OneProgramIsTakenFromALibraryOrASyxWithItsNumber)
{
    // --program counts from 1, so 7 is index 6; the whole record is compared, texts included.
    qrvl({"convert", "lib.qrvllib", "seven.qrvlprog", "--program", "7"});
    EXPECT_EQ(readProgram("seven.qrvlprog"), clitest::fixtureLibrary().program(6));

    // Only the image is compared, since a .syx carries no texts.
    qrvl({"convert", "lib.syx", "hundred.qrvlprog", "--program", "100"});
    EXPECT_EQ(readProgram("hundred.qrvlprog").getImage(), clitest::fixtureLibrary().program(99).getImage());
}

TEST_F(QrvlFiles, PresetAndLegacyFilesBecomeLibrariesOfTheirPrograms)
{
    qrvl({"convert", "preset.qrvlpreset", "preset.qrvllib"});
    const auto fromPreset = readLibrary("preset.qrvllib");
    const auto preset = testsupport::distinctPreset("qrvl.test", 2);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(fromPreset.program(i), preset.program(i)) << i;
    // Scales and octaves that a preset lacks come out as default-constructed records.
    EXPECT_EQ(fromPreset.scale(0), p40716_data::TuneScaleData());
    EXPECT_EQ(fromPreset.octave(5), p40716_data::TuneOctData());

    qrvl({"convert", "legacy.qrvle_all", "legacy.qrvllib"});
    const auto fromLegacy = readLibrary("legacy.qrvllib");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(fromLegacy.program(i).getImage(), clitest::legacyLibrary().program(i).getImage()) << i;
    EXPECT_EQ(fromLegacy.scale(3), p40716_data::TuneScaleData());
}

TEST_F(QrvlFiles, ConvertReplacesAnExistingFile)
{
    // Whole bytes are compared below, so leftover old text would show whether the file was
    // appended to or replaced.
    dir().getChildFile("out.syx").replaceWithText("old contents");
    qrvl({"convert", "prog.qrvlprog", "out.syx"});
    EXPECT_EQ(bytesOf("out.syx"), p40716_file::SyxFileWriter(testsupport::distinctProgram(5)).getBytes());
}

TEST_F(QrvlFiles, TuningImportWritesTheKeysItPrints)
{
    // With -o the keys go to the file and are printed as well; the test reads both.
    const auto printed = qrvl({"tuning", "import", "ji_12.scl", "--scale", "-o", "ji.qrvltuns"}).out;
    p40716_data::TuneScaleData scale;
    ASSERT_EQ(p40716_file::TuneScaleFileReader(scale).read(dir().getChildFile("ji.qrvltuns")), 0);
    juce::String expected;
    // One line per key, 0 to 127: the key, its semitone value and its fraction.
    for (int key = 0; key < 128; ++key)
        expected << key << " " << scale.getSemitoneValue(key) << " " << scale.getFraction(key) << "\n";
    EXPECT_EQ(printed, expected.toStdString());
    // Just intonation: the fifth above key 0 is about 7.02 semitones.
    EXPECT_EQ(scale.getSemitone(7), 7);
    EXPECT_GT(scale.getFraction(7), 0);
}

TEST_F(QrvlFiles, TuningImportOfAnOctavePrintsSignedSemitones)
{
    // A Scala file with two pitches, -150.0 cents and the 1200.0-cent octave; without -o the
    // result is only printed.
    dir().getChildFile("down.scl").replaceWithText("! down.scl\ndown\n2\n-150.0\n1200.0\n");
    const auto printed = qrvl({"tuning", "import", "down.scl", "--octave"}).out;
    // Key 1 is 1.5 semitones below key 0: semitone -2, fraction a half.
    EXPECT_NE(printed.find("\n1 -2 8192\n"), std::string::npos) << printed;
}

TEST_F(QrvlFiles, TuningExportWritesWhatTheApplicationsExportWrites)
{
    // Exporting writes a .kbm beside the .scl, named from it.
    qrvl({"tuning", "export", "octave.qrvltuno", "out.scl"});

    // The expected files come from OctScalaFileWriter applied to the record the fixture octave
    // file was made from.
    const auto octave = testsupport::distinctOctave(4);
    p40716_file::OctScalaFileWriter writer(octave);
    ASSERT_EQ(writer.write(dir().getChildFile("expected.scl")), 0);
    ASSERT_EQ(writer.writeMap(dir().getChildFile("expected.kbm")), 0);
    // The first line names the file itself.
    auto withoutFirstLine = [](const juce::MemoryBlock& bytes)
    { return bytes.toString().fromFirstOccurrenceOf("\n", false, false); };
    EXPECT_EQ(withoutFirstLine(bytesOf("out.scl")), withoutFirstLine(bytesOf("expected.scl")));
    EXPECT_EQ(withoutFirstLine(bytesOf("out.kbm")), withoutFirstLine(bytesOf("expected.kbm")));
    // The output's own first line names out.scl and ends in CRLF.
    EXPECT_TRUE(bytesOf("out.scl").toString().startsWith("! out.scl\r\n"));
}

TEST_F(QrvlFiles, AnExportedTuningImportsBackMapFirst)
{
    // Whole-cent pitches survive the round trip exactly.
    qrvl({"tuning", "import", "12tet.scl", "--scale", "-o", "et.qrvltuns"});
    qrvl({"tuning", "export", "et.qrvltuns", "et.scl"});
    // The key map exported beside et.scl is read back with --kbm; the printed table must equal
    // that of the direct import of 12tet.scl.
    const auto again = qrvl({"tuning", "import", "et.scl", "--kbm", "et.kbm", "--scale"}).out;
    EXPECT_EQ(again, qrvl({"tuning", "import", "12tet.scl", "--scale"}).out);
}
} // namespace
