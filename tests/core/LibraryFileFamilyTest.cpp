/*
 * Writes one record of each of the five file kinds (library, program, tune scale, tune octave,
 * preset) through its writer and checks the ZIP archive that results. The checks cover read-back
 * equality, entry names and order, CR LF UTF-8 XML text, byte-identical output for equal input,
 * and clean replacement of an older file. Each kind is a KindCase row whose lambdas write a record
 * built from a fixed argument and rebuild the same record to compare against, so the distinct*
 * builders must give equal records for equal arguments. Entries are inspected through
 * juce::ZipFile, apart from the project's own reader. Two fixed-layout tests then pin the exact
 * table of contents of a program file and the roots and element order of information entries.
 */
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "file/p40716/TuneScaleFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>

using testsupport::distinctLibrary;
using testsupport::distinctOctave;
using testsupport::distinctPreset;
using testsupport::distinctProgram;
using testsupport::distinctScale;

namespace
{
// The entry names of an archive in directory order, as the framework's own ZIP reader sees
// them.
juce::StringArray entryNames(const juce::File& archive)
{
    juce::ZipFile zip(archive);
    juce::StringArray names;
    for (int i = 0; i < zip.getNumEntries(); ++i)
        names.add(zip.getEntry(i)->filename);
    return names;
}

juce::String entryText(const juce::File& archive, const juce::String& name)
{
    // Returns the entry's whole contents as text, or an empty string when no stream is obtained
    // for the name.
    juce::ZipFile zip(archive);
    std::unique_ptr<juce::InputStream> stream(zip.createStreamForEntry(zip.getIndexOfFileName(name)));
    return stream != nullptr ? stream->readEntireStreamAsString() : juce::String();
}

// Lists the binary name and then the information name for each index, with the index padded to
// three digits; prefix "Prog_" with i = 7 gives "Prog_007.prog_bin" and then "Prog_007.prog_info".
juce::StringArray itemNames(const char* prefix, int count, const char* binary, const char* information)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
    {
        const auto base = prefix + juce::String(i).paddedLeft('0', 3);
        names.add(base + binary);
        names.add(base + information);
    }
    return names;
}

// One file kind: its name (also the test-name suffix), its extension, a writer returning a write
// error code, a read-back check, and the entry names in their expected order.
struct KindCase
{
    const char* kind;
    const char* extension;
    std::function<int(const juce::File&)> writeDistinct;
    std::function<::testing::AssertionResult(const juce::File&)> readBackEqual;
    std::function<juce::StringArray()> expectedEntries;
};

void PrintTo(const KindCase& row, std::ostream* out)
{
    *out << row.kind;
}

// Reports a read error code before comparing, so a failed read shows its code instead of a bare
// mismatch.
template <typename Record>
::testing::AssertionResult sameRecord(int code, const Record& read, const Record& written)
{
    if (code != file::ReadErrorNoError)
        return ::testing::AssertionFailure() << "read error " << code;
    if (read != written)
        return ::testing::AssertionFailure() << "the record read back differs";
    return ::testing::AssertionSuccess();
}

std::vector<KindCase> kindCases()
{
    return {
        {"library", ".qrvllib",
         [](const juce::File& f) { return p40716_file::LibraryFileWriter(distinctLibrary(3)).write(f); },
         [](const juce::File& f)
         {
             p40716_data::LibraryData read;
             return sameRecord(p40716_file::LibraryFileReader(read).read(f), read, distinctLibrary(3));
         },
         []
         {
             // A library archive holds 100 program pairs, then 6 scale pairs, then 6 octave pairs,
             // with FileInformation.xml last.
             auto names = itemNames("Prog_", 100, ".prog_bin", ".prog_info");
             names.addArray(itemNames("TunS_", 6, ".TunS_bin", ".TunS_info"));
             names.addArray(itemNames("TunO_", 6, ".TunO_bin", ".TunO_info"));
             names.add("FileInformation.xml");
             return names;
         }},
        {"program", ".qrvlprog",
         [](const juce::File& f) { return p40716_file::ProgramFileWriter(distinctProgram(42)).write(f); },
         [](const juce::File& f)
         {
             p40716_data::ProgramData read;
             return sameRecord(p40716_file::ProgramFileReader(read).read(f), read, distinctProgram(42));
         },
         []
         {
             // Single-record kinds hold one pair numbered 000, followed by the table of contents.
             auto names = itemNames("Prog_", 1, ".prog_bin", ".prog_info");
             names.add("FileInformation.xml");
             return names;
         }},
        {"scale", ".qrvltuns",
         [](const juce::File& f) { return p40716_file::TuneScaleFileWriter(distinctScale(5)).write(f); },
         [](const juce::File& f)
         {
             p40716_data::TuneScaleData read;
             return sameRecord(p40716_file::TuneScaleFileReader(read).read(f), read, distinctScale(5));
         },
         []
         {
             auto names = itemNames("TunS_", 1, ".TunS_bin", ".TunS_info");
             names.add("FileInformation.xml");
             return names;
         }},
        {"octave", ".qrvltuno",
         [](const juce::File& f) { return p40716_file::TuneOctFileWriter(distinctOctave(9)).write(f); },
         [](const juce::File& f)
         {
             p40716_data::TuneOctData read;
             return sameRecord(p40716_file::TuneOctFileReader(read).read(f), read, distinctOctave(9));
         },
         []
         {
             auto names = itemNames("TunO_", 1, ".TunO_bin", ".TunO_info");
             names.add("FileInformation.xml");
             return names;
         }},
        {"preset", ".qrvlpreset",
         [](const juce::File& f)
         { return p40716_file::PresetFileWriter(distinctPreset("My Presets", 7)).write(f); },
         [](const juce::File& f)
         {
             p40716_data::PresetData read;
             return sameRecord(p40716_file::PresetFileReader(read).read(f), read,
                               distinctPreset("My Presets", 7));
         },
         []
         {
             // A preset puts PresetInformation.xml first, then 100 program pairs, and the table of
             // contents last.
             juce::StringArray names{"PresetInformation.xml"};
             names.addArray(itemNames("Prog_", 100, ".prog_bin", ".prog_info"));
             names.add("FileInformation.xml");
             return names;
         }},
    };
}

class LibraryFileKinds : public testing::TestWithParam<KindCase>
{
protected:
    // The target sits in the fixture's folder member, and gtest builds a new fixture for each
    // test.
    juce::File target() const
    {
        return folder.getFolder().getChildFile(juce::String("file") + GetParam().extension);
    }
    testsupport::ScopedTemporaryFolder folder;
};

// Names each instantiated test after its kind, e.g.
// AllFiveKinds/LibraryFileKinds.RoundTripKeepsEveryRecord/library.
std::string kindName(const testing::TestParamInfo<KindCase>& info)
{
    return info.param.kind;
}
} // namespace

TEST_P(LibraryFileKinds, RoundTripKeepsEveryRecord)
{
    ASSERT_EQ(GetParam().writeDistinct(target()), file::WriteErrorNoError);
    EXPECT_TRUE(GetParam().readBackEqual(target()));
}

// juce::ZipFile returns names in directory order, so both the names and their order must match.
TEST_P(LibraryFileKinds, EntriesAreNamedAndOrderedAsDocumented)
{
    ASSERT_EQ(GetParam().writeDistinct(target()), file::WriteErrorNoError);
    EXPECT_EQ(entryNames(target()), GetParam().expectedEntries());
}

TEST_P(LibraryFileKinds, XmlEntriesUseCrLfAndDeclareUtf8)
{
    ASSERT_EQ(GetParam().writeDistinct(target()), file::WriteErrorNoError);
    for (const auto& name : entryNames(target()))
    {
        // Binary entries are skipped. Every other entry must start with the declaration, an empty
        // line and the root, contain no LF outside a CR LF pair, and end with a closing '>' and CR
        // LF.
        if (name.endsWith(".prog_bin") || name.endsWith("_bin"))
            continue;
        SCOPED_TRACE(name.toStdString());
        const auto text = entryText(target(), name);
        EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<"));
        EXPECT_FALSE(text.replace("\r\n", "").containsChar('\n')) << "every line ends with CR LF";
        EXPECT_TRUE(text.endsWith(">\r\n"));
    }
}

// Two writes of equal records under different file names must produce identical bytes.
TEST_P(LibraryFileKinds, SameDataGivesByteIdenticalFiles)
{
    const auto second = target().getSiblingFile("second" + juce::String(GetParam().extension));
    ASSERT_EQ(GetParam().writeDistinct(target()), file::WriteErrorNoError);
    ASSERT_EQ(GetParam().writeDistinct(second), file::WriteErrorNoError);
    juce::MemoryBlock a, b;
    target().loadFileAsData(a);
    second.loadFileAsData(b);
    EXPECT_EQ(a, b);
}

TEST_P(LibraryFileKinds, SavingOverAnOlderFileReplacesIt)
{
    // The older file is longer text at the same path. A read-back equal to the record shows that
    // none of its bytes survive the write.
    target().replaceWithText("an older, longer file that must not shine through at the end .........");
    ASSERT_EQ(GetParam().writeDistinct(target()), file::WriteErrorNoError);
    EXPECT_TRUE(GetParam().readBackEqual(target()));
    // Exactly one child must remain, counted first without hidden files and then with them, so no
    // temporary or hidden file is left next to the target.
    EXPECT_EQ(folder.getFolder().getNumberOfChildFiles(
                  juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"),
              1);
    EXPECT_EQ(folder.getFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1)
        << "no temporary file remains";
}

INSTANTIATE_TEST_SUITE_P(AllFiveKinds, LibraryFileKinds, testing::ValuesIn(kindCases()), kindName);

// Pins the exact table of contents: two-space indentation, CR LF on every line, the Contents
// attributes wrapped with the continuation aligned under the first attribute, and zero counts for
// the kinds a program file lacks.
TEST(LibraryFileLayout, TableOfContentsOfAProgramFile)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto target = folder.getFolder().getChildFile("one.qrvlprog");
    ASSERT_EQ(p40716_file::ProgramFileWriter(distinctProgram(1)).write(target), 0);
    EXPECT_EQ(entryText(target, "FileInformation.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "\r\n"
              "<ValtorMSLibrarian_Data>\r\n"
              "  <Product>quarvel</Product>\r\n"
              "  <Contents NumProgramData=\"1\" NumPresetInformation=\"0\" NumTuneScaleData=\"0\"\r\n"
              "            NumTuneOctData=\"0\">\r\n"
              "    <ProgramData>\r\n"
              "      <Information>Prog_000.prog_info</Information>\r\n"
              "      <ProgramBinary>Prog_000.prog_bin</ProgramBinary>\r\n"
              "    </ProgramData>\r\n"
              "  </Contents>\r\n"
              "</ValtorMSLibrarian_Data>\r\n");
}

TEST(LibraryFileLayout, InformationEntriesHaveTheirRootsAndKeepEmptyTexts)
{
    testsupport::ScopedTemporaryFolder folder;
    const auto library = folder.getFolder().getChildFile("lib.qrvllib");
    // An initial library has empty texts, and these must still be written as explicit open and
    // close tags, as the exact Prog_000 entry shows.
    p40716_data::LibraryData initial;
    ASSERT_EQ(p40716_file::LibraryFileWriter(initial).write(library), 0);
    EXPECT_EQ(entryText(library, "Prog_000.prog_info"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                                        "<quarvel_ProgramInformation>\r\n"
                                                        "  <Programmer></Programmer>\r\n"
                                                        "  <Comment></Comment>\r\n"
                                                        "</quarvel_ProgramInformation>\r\n");
    EXPECT_TRUE(entryText(library, "TunS_005.TunS_info").contains("<quarvel_TuneScaleInformation>"));
    EXPECT_TRUE(entryText(library, "TunO_005.TunO_info").contains("<quarvel_TuneOctInformation>"));

    const auto preset = folder.getFolder().getChildFile("p.qrvlpreset");
    ASSERT_EQ(p40716_file::PresetFileWriter(distinctPreset("ID", 2)).write(preset), 0);
    const auto information = entryText(preset, "PresetInformation.xml");
    const juce::StringArray order{"<quarvel_Preset>",     "<DataID>ID</DataID>",       "<Name>", "<Author>",
                                  "<Version>2</Version>", "<NumOfProg>64</NumOfProg>", "<Date>", "<Prefix>",
                                  "<Copyright>"};
    // Each element is searched from where the previous one was found, so they must appear in this
    // order. indexOf gives -1 when an element is missing, which fails EXPECT_GE, and jmax stops
    // position from falling back to -1.
    int position = 0;
    for (const auto& element : order)
    {
        const auto found = information.indexOf(position, element);
        EXPECT_GE(found, position) << element;
        position = juce::jmax(position, found);
    }
    // The preset's information entry must be listed in the table of contents under
    // PresetInformation with a File element, at the writer's indentation.
    EXPECT_TRUE(entryText(preset, "FileInformation.xml")
                    .contains("<PresetInformation>\r\n      <File>PresetInformation.xml</File>"));
}
