/*
 * Tests PresetFileManager, which keeps installed presets in one folder together with an index,
 * PresetFileInformation.xml, holding a DataID and a file name for each entry. The fixture writes
 * preset files outside that folder with PresetFileWriter and reads installed ones back with
 * PresetFileReader. A fresh manager rereads the index, which is how the tests check what persists.
 * The tests also check safeFileName, isPlainFileName and that the built-in factory archive matches
 * the generator.
 */
#include "file/p40716/PresetFileManager.h"
#include "file/SafeFileName.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/PresetFileWriter.h"
#include "support/FactoryPresetGenerator.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>
#include <set>

using p40716_file::PresetFileManager;

namespace
{
class PresetFolder : public testing::Test
{
protected:
    juce::File presetFolder() const
    {
        return settings.getFolder().getChildFile(PresetFileManager::folderName);
    }

    // A preset file of our own, written outside the preset folder as the user would pick it.
    juce::File presetFile(const juce::String& dataID, int seed)
    {
        // The seed is part of the name, so each call writes its own file.
        const auto f = settings.getFolder().getChildFile("import" + juce::String(seed) + ".qrvlpreset");
        EXPECT_EQ(p40716_file::PresetFileWriter(testsupport::distinctPreset(dataID, seed)).write(f), 0);
        return f;
    }

    static p40716_data::PresetData readInstalled(const PresetFileManager& manager, int index)
    {
        p40716_data::PresetData preset;
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that returns
        // a value.
        EXPECT_EQ(p40716_file::PresetFileReader(preset).read(manager.getPresetFile(index)), 0);
        return preset;
    }

    testsupport::ScopedTemporaryFolder settings;
};
} // namespace

TEST_F(PresetFolder, FirstStartInstallsTheFactoryPresets)
{
    PresetFileManager manager(presetFolder());
    // A folder that does not exist yet gives an empty index.
    ASSERT_EQ(manager.getNumPresetFiles(), 0);
    ASSERT_TRUE(manager.installFactoryPresets());

    EXPECT_EQ(manager.getNumPresetFiles(), 1);
    // Installed files get the ".iqrvlpreset" extension, while imports use ".qrvlpreset".
    EXPECT_EQ(manager.getPresetFile(0), presetFolder().getChildFile("Factory Preset.iqrvlpreset"));
    EXPECT_TRUE(presetFolder().getChildFile("PresetFileInformation.xml").existsAsFile());
    // Installing must not leave its temporary file in the system temp folder.
    EXPECT_FALSE(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getChildFile("TempPresetData.qrvlpreset")
                     .exists());

    const auto factory = readInstalled(manager, 0);
    EXPECT_EQ(factory.getInformation().dataID, "Factory Preset");
    EXPECT_EQ(factory.getInformation().name, "Factory Preset");
    EXPECT_EQ(factory.getInformation().version, 1);
    EXPECT_EQ(factory.getInformation().numOfProg, 80);
    EXPECT_EQ(factory.getInformation().date, "2016/11/09");
    // Program 99 is read to show all 100 programs are installed, even though numOfProg is 80.
    EXPECT_EQ(factory.program(99).getName(), "AFX Drift   ");

    // The next start reads the same index.
    PresetFileManager restarted(presetFolder());
    EXPECT_EQ(restarted.getNumPresetFiles(), 1);
    EXPECT_EQ(restarted.getPresetFile(0), manager.getPresetFile(0));
}

TEST_F(PresetFolder, SecondPresetIsAddedAfterTheFirst)
{
    PresetFileManager manager(presetFolder());
    ASSERT_TRUE(manager.installFactoryPresets());
    ASSERT_TRUE(manager.importPresetFile(presetFile("My Sounds", 2)));

    PresetFileManager restarted(presetFolder());
    ASSERT_EQ(restarted.getNumPresetFiles(), 2);
    EXPECT_EQ(readInstalled(restarted, 0).getInformation().dataID, "Factory Preset");
    // The whole preset compares equal, so an import keeps every program and the information
    // exactly.
    EXPECT_EQ(readInstalled(restarted, 1), testsupport::distinctPreset("My Sounds", 2));
}

TEST_F(PresetFolder, SameDataIdInAnyLetterCaseReplacesTheInstalledFile)
{
    PresetFileManager manager(presetFolder());
    ASSERT_TRUE(manager.importPresetFile(presetFile("My Sounds", 2)));
    // "MY SOUNDS" matches "My Sounds" ignoring case, so this replaces the entry instead of adding
    // a second; the content then comes from seed 3.
    ASSERT_TRUE(manager.importPresetFile(presetFile("MY SOUNDS", 3)));

    EXPECT_EQ(manager.getNumPresetFiles(), 1);
    EXPECT_EQ(readInstalled(manager, 0), testsupport::distinctPreset("MY SOUNDS", 3));
    // Exactly two files shows the replaced preset file did not stay behind.
    EXPECT_EQ(presetFolder().getNumberOfChildFiles(juce::File::findFiles), 2) << "the index and one preset";
}

TEST_F(PresetFolder, UninstallRemovesEverythingAndTheNextStartInstallsOnlyTheFactoryPresets)
{
    {
        PresetFileManager manager(presetFolder());
        ASSERT_TRUE(manager.installFactoryPresets());
        ASSERT_TRUE(manager.importPresetFile(presetFile("Other", 4)));
        EXPECT_TRUE(manager.uninstallAll());
        EXPECT_FALSE(presetFolder().exists());
        // A second call finds nothing left to remove and returns false.
        EXPECT_FALSE(manager.uninstallAll());
    }
    PresetFileManager restarted(presetFolder());
    ASSERT_EQ(restarted.getNumPresetFiles(), 0);
    ASSERT_TRUE(restarted.installFactoryPresets());
    EXPECT_EQ(restarted.getNumPresetFiles(), 1);
}

TEST_F(PresetFolder, DataIdClimbingOutOfTheFolderStaysInside)
{
    PresetFileManager manager(presetFolder());
    ASSERT_TRUE(manager.importPresetFile(presetFile("../../x", 5)));
    // A DataID with path separators, relative or absolute, must still give a file directly inside
    // the preset folder.
    ASSERT_TRUE(manager.importPresetFile(presetFile("/etc/passwd", 6)));

    ASSERT_EQ(manager.getNumPresetFiles(), 2);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(manager.getPresetFile(i).getParentDirectory(), presetFolder());
        EXPECT_TRUE(manager.getPresetFile(i).existsAsFile());
    }
    // Nothing was written next to the settings folder, which "../../x" taken as a path would have
    // reached.
    EXPECT_FALSE(settings.getFolder().getParentDirectory().getChildFile("x.iqrvlpreset").exists());
    // File names are cleaned, but the stored preset keeps its original DataID.
    EXPECT_EQ(readInstalled(manager, 0).getInformation().dataID, "../../x") << "entries keep the DataID";
}

TEST_F(PresetFolder, DataIdsMakingTheSameFileNameGetTheirOwnFiles)
{
    PresetFileManager manager(presetFolder());
    ASSERT_TRUE(manager.importPresetFile(presetFile("a/b", 7)));
    // "a/b" cleans to the same name as the literal "a_b", yet each import still gets a file of its
    // own.
    ASSERT_TRUE(manager.importPresetFile(presetFile("a_b", 8)));
    ASSERT_EQ(manager.getNumPresetFiles(), 2);
    EXPECT_NE(manager.getPresetFile(0), manager.getPresetFile(1));
    EXPECT_EQ(readInstalled(manager, 0).getInformation().dataID, "a/b");
    EXPECT_EQ(readInstalled(manager, 1).getInformation().dataID, "a_b");
}

TEST_F(PresetFolder, FileThatIsNoPresetFileIsNotInstalled)
{
    PresetFileManager manager(presetFolder());
    const auto notAPreset = settings.getFolder().getChildFile("notes.qrvlpreset");
    // A text file with a preset extension is still not a preset and is refused.
    notAPreset.replaceWithText("not a zip");
    EXPECT_FALSE(manager.importPresetFile(notAPreset));
    EXPECT_FALSE(manager.importPresetFile(settings.getFolder().getChildFile("missing.qrvlpreset")));
    EXPECT_EQ(manager.getNumPresetFiles(), 0);
}

TEST_F(PresetFolder, UnreadableIndexIsAnEmptyIndex)
{
    presetFolder().createDirectory();
    // A truncated index fails to parse and counts as empty; installing then writes an index that a
    // fresh manager can read.
    presetFolder()
        .getChildFile("PresetFileInformation.xml")
        .replaceWithText("<quarvel_PresetInformation><Preset>");
    PresetFileManager manager(presetFolder());
    EXPECT_EQ(manager.getNumPresetFiles(), 0);
    ASSERT_TRUE(manager.installFactoryPresets());
    EXPECT_EQ(PresetFileManager(presetFolder()).getNumPresetFiles(), 1);
}

TEST_F(PresetFolder, IndexEntryNamingAFileOutsideTheFolderGivesNoFile)
{
    presetFolder().createDirectory();
    presetFolder()
        .getChildFile("PresetFileInformation.xml")
        .replaceWithText(
            "<quarvel_PresetInformation><Preset><DataID>x</DataID><File>../secret</File></Preset>"
            "<Preset><DataID>y</DataID><File></File></Preset></quarvel_PresetInformation>");
    PresetFileManager manager(presetFolder());
    // Both entries count, but neither file name is used.
    ASSERT_EQ(manager.getNumPresetFiles(), 2);
    // "../secret" leaves the folder and the second entry's name is empty, so both give an empty
    // File; index 2 is past the end and does the same.
    EXPECT_EQ(manager.getPresetFile(0), juce::File());
    EXPECT_EQ(manager.getPresetFile(1), juce::File());
    EXPECT_EQ(manager.getPresetFile(2), juce::File());
}

// scripts/make-factory-presets.sh names the archive to write here, then builds it in.
TEST(FactoryPresetArchive, BuiltInArchiveHoldsTheGeneratedPreset)
{
    const auto output = juce::SystemStats::getEnvironmentVariable("QRVL_WRITE_FACTORY_PRESETS", {});
    // When the variable names a path, the test first writes the freshly generated preset there as
    // an archive file.
    if (output.isNotEmpty())
    {
        ASSERT_EQ(
            p40716_file::PresetFileWriter(testsupport::generateFactoryPreset()).write(juce::File(output)), 0);
    }

    p40716_data::PresetData builtIn;
    // readBytes reads the archive bytes built into the program, not a file.
    ASSERT_EQ(p40716_file::PresetFileReader(builtIn).readBytes(PresetFileManager::factoryPresetArchive()), 0);
    EXPECT_EQ(builtIn, testsupport::generateFactoryPreset())
        << "run scripts/make-factory-presets.sh after changing the generator";
}

TEST(FactoryPresetArchive, ProgramsAreVaried)
{
    const auto preset = testsupport::generateFactoryPreset();
    std::set<juce::String> names;
    std::set<int> waves, sliders, tunings;
    for (int i = 0; i < 100; ++i)
    {
        const auto& image = preset.program(i).getImage();
        names.insert(preset.program(i).getName());
        // The top two bits of bytes 30 and 31 go into waves, which must come out as exactly 0, 1
        // and 2.
        waves.insert(image[30] >> 6);
        waves.insert(image[31] >> 6);
        sliders.insert(image[42]);
        tunings.insert(image[38]);
    }
    // All 100 program names are distinct.
    EXPECT_EQ(names.size(), 100u);
    EXPECT_EQ(waves, (std::set<int>{0, 1, 2}));
    EXPECT_GE(sliders.size(), 30u);
    EXPECT_GE(tunings.size(), 15u);
    EXPECT_TRUE(tunings.count(128) && tunings.count(134)) << "user scales and user octaves are used";
}

struct SafeNameCase
{
    const char* dataID;
    const char* expected;
};

void PrintTo(const SafeNameCase& row, std::ostream* out)
{
    *out << "data ID \"" << row.dataID << "\"";
}

class SafeFileNames : public testing::TestWithParam<SafeNameCase>
{
};

TEST_P(SafeFileNames, KeepReadableNamesAndRefuseDangerousOnes)
{
    // "Preset" is the name used when nothing usable is left after cleaning.
    EXPECT_EQ(file::safeFileName(juce::String::fromUTF8(GetParam().dataID), "Preset"),
              juce::String::fromUTF8(GetParam().expected));
}

// For "../../x", each slash becomes an underscore, giving ".._.._x", and the leading dots are
// dropped, giving "_.._x". Names of only dots, or empty, fall back. Control characters, ':', '?'
// and '*' become underscores, trailing dots and spaces go, non-ASCII UTF-8 text is kept, and 70
// characters are cut to 64.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeFileNames,
    testing::Values(SafeNameCase{"Factory Preset", "Factory Preset"}, SafeNameCase{"../../x", "_.._x"},
                    SafeNameCase{"..", "Preset"}, SafeNameCase{".", "Preset"}, SafeNameCase{"", "Preset"},
                    SafeNameCase{".hidden", "hidden"}, SafeNameCase{"a/b\\c", "a_b_c"},
                    SafeNameCase{"tab\there\nnewline", "tab_here_newline"},
                    SafeNameCase{"C:Name?*", "C_Name__"}, SafeNameCase{"trailing. ", "trailing"},
                    SafeNameCase{"\xe9\x9f\xb3\xe8\x89\xb2 Presets", "\xe9\x9f\xb3\xe8\x89\xb2 Presets"},
                    SafeNameCase{"0123456789012345678901234567890123456789012345678901234567890123456789",
                                 "0123456789012345678901234567890123456789012345678901234567890123"}));

// isPlainFileName refuses empty names, "." and "..", and any name with a forward or back slash.
TEST(PlainFileNames, OnlyNamesRightInsideAFolder)
{
    EXPECT_TRUE(file::isPlainFileName("Factory Preset.iqrvlpreset"));
    EXPECT_FALSE(file::isPlainFileName(""));
    EXPECT_FALSE(file::isPlainFileName("."));
    EXPECT_FALSE(file::isPlainFileName(".."));
    EXPECT_FALSE(file::isPlainFileName("../x"));
    EXPECT_FALSE(file::isPlainFileName("a\\b"));
}
