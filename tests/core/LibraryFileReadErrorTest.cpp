/*
 * Feeds each file reader hand-built ZIP archives, each with one fault, and checks the error code
 * it returns. Further tests check what a read does to the target record and how listed programs
 * map to library places. The Archive class and the helpers below it compose archives entry by
 * entry: toc builds a compact FileInformation.xml from item strings, information and
 * presetInformation build information entries, and addProgram, addScale and addOctave add a binary
 * and information pair of default size. readWith hands the bytes to the chosen reader together
 * with a fresh record, and brokenArchives lists the fault cases with their expected codes. Program
 * binaries are filled with their own index, so a loaded program's first image byte tells which
 * entry it came from.
 */
#include "file/FileErrorCodes.h"
#include "file/MemoryBasedZipBuilder.h"
#include "file/MemoryBasedZipUncompressor.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "support/LibraryRecords.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// An archive put together entry by entry, so that each case breaks exactly one thing.
class Archive
{
public:
    // Returns the archive itself so that additions can be chained.
    Archive& add(const juce::String& name, const juce::MemoryBlock& data)
    {
        builder.addEntry(name, data, 5);
        return *this;
    }

    Archive& add(const juce::String& name, const juce::String& text)
    {
        // Stores the text's UTF-8 bytes without a terminating zero.
        return add(name, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }

    // Serializes everything added so far into one memory block.
    juce::MemoryBlock bytes()
    {
        juce::MemoryOutputStream out;
        builder.writeToStream(out);
        return out.getMemoryBlock();
    }

private:
    file::MemoryBasedZipBuilder builder;
};

// The prefix plus the index padded to three digits; base("TunS_", 5) gives "TunS_005".
juce::String base(const char* prefix, int k)
{
    return prefix + juce::String(k).paddedLeft('0', 3);
}

// One table-of-contents item: the element holds the information entry name and then the binary
// entry name, e.g.
// <ProgramData><Information>…</Information><ProgramBinary>…</ProgramBinary></ProgramData>.
juce::String item(const char* element, const char* binaryElement, const juce::String& info,
                  const juce::String& bin)
{
    return juce::String("<") + element + "><Information>" + info + "</Information><" + binaryElement + ">" +
           bin + "</" + binaryElement + "></" + element + ">";
}

juce::String programItem(int k)
{
    return item("ProgramData", "ProgramBinary", base("Prog_", k) + ".prog_info",
                base("Prog_", k) + ".prog_bin");
}

juce::String scaleItem(int k)
{
    return item("TuneScaleData", "TuneScaleBinary", base("TunS_", k) + ".TunS_info",
                base("TunS_", k) + ".TunS_bin");
}

juce::String octaveItem(int k)
{
    return item("TuneOctData", "TuneOctBinary", base("TunO_", k) + ".TunO_info",
                base("TunO_", k) + ".TunO_bin");
}

// The preset item names its information file directly instead of an Information and binary pair.
const char* presetItem = "<PresetInformation><File>PresetInformation.xml</File></PresetInformation>";

// A compact table of contents with no whitespace or line breaks; product and root can be swapped
// for the wrong-device and wrong-root cases.
juce::String toc(const juce::String& items, const juce::String& product = "quarvel",
                 const juce::String& root = "ValtorMSLibrarian_Data")
{
    return "<?xml version=\"1.0\"?><" + root + "><Product>" + product + "</Product><Contents>" + items +
           "</Contents></" + root + ">";
}

juce::String information(const char* root, const juce::String& programmer = "someone")
{
    return juce::String("<") + root + "><Programmer>" + programmer + "</Programmer><Comment>c</Comment></" +
           root + ">";
}

juce::MemoryBlock filled(size_t size, int value)
{
    juce::MemoryBlock block(size);
    block.fillWith((juce::uint8)value);
    return block;
}

// By default, a 448-byte binary filled with byte k and information under the program root; the
// fill byte identifies the entry after loading, which holds while k fits in a byte (at most 119
// here).
Archive& addProgram(Archive& archive, int k, size_t binarySize = 448,
                    const juce::String& info = information("quarvel_ProgramInformation"))
{
    return archive.add(base("Prog_", k) + ".prog_bin", filled(binarySize, k))
        .add(base("Prog_", k) + ".prog_info", info);
}

// Scale binaries default to 384 bytes and octave binaries to 36; the cases below try one byte
// short of each.
Archive& addScale(Archive& archive, int k, size_t binarySize = 384,
                  const juce::String& info = information("quarvel_TuneScaleInformation"))
{
    return archive.add(base("TunS_", k) + ".TunS_bin", filled(binarySize, 1))
        .add(base("TunS_", k) + ".TunS_info", info);
}

Archive& addOctave(Archive& archive, int k, size_t binarySize = 36,
                   const juce::String& info = information("quarvel_TuneOctInformation"))
{
    return archive.add(base("TunO_", k) + ".TunO_bin", filled(binarySize, 2))
        .add(base("TunO_", k) + ".TunO_info", info);
}

juce::String presetInformation(const juce::String& root = "quarvel_Preset")
{
    return "<" + root + "><DataID>x</DataID><Name>n</Name></" + root + ">";
}

enum class Reader
{
    library,
    program,
    scale,
    octave,
    preset
};

// Each reader gets a fresh record and the bytes by value, and only the returned code is kept; -1
// is reached only if the switch matches no enumerator.
int readWith(Reader reader, juce::MemoryBlock bytes)
{
    switch (reader)
    {
    case Reader::library:
    {
        p40716_data::LibraryData library;
        return p40716_file::LibraryFileReader(library).readBytes(std::move(bytes));
    }
    case Reader::program:
    {
        p40716_data::ProgramData program;
        return p40716_file::ProgramFileReader(program).readBytes(std::move(bytes));
    }
    case Reader::scale:
    {
        p40716_data::TuneScaleData scale;
        return p40716_file::TuneScaleFileReader(scale).readBytes(std::move(bytes));
    }
    case Reader::octave:
    {
        p40716_data::TuneOctData octave;
        return p40716_file::TuneOctFileReader(octave).readBytes(std::move(bytes));
    }
    case Reader::preset:
    {
        p40716_data::PresetData preset;
        return p40716_file::PresetFileReader(preset).readBytes(std::move(bytes));
    }
    }
    return -1;
}

// One fault case: its name (also the test name), the reader to use, a function building the
// archive bytes, and the expected code.
struct BrokenArchive
{
    const char* name;
    Reader reader;
    std::function<juce::MemoryBlock()> make;
    int expected;
};

void PrintTo(const BrokenArchive& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<BrokenArchive> brokenArchives()
{
    using namespace file;
    // Bytes that are not a ZIP, an empty block and a ZIP with no entries all fail at
    // uncompression, before any XML is looked at.
    return {
        {"NotAZipFile", Reader::library, [] { return filled(300, 'x'); }, ReadErrorFailedToUncompressZipFile},
        {"EmptyFile", Reader::library, [] { return juce::MemoryBlock(); },
         ReadErrorFailedToUncompressZipFile},
        {"ArchiveWithoutEntries", Reader::library, [] { return Archive().bytes(); },
         ReadErrorFailedToUncompressZipFile},
        {"FolderEntry", Reader::program,
         []
         {
             // A directory entry ("folder/") fails the whole archive, even though the program and
             // its table of contents are complete.
             Archive a;
             addProgram(a, 0)
                 .add("folder/", juce::MemoryBlock())
                 .add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToUncompressZipFile},
        {"EntryInflatingBeyondTheLimit", Reader::program,
         []
         {
             // One zero-filled entry a byte larger than maxEntryBytes must be refused while
             // uncompressing.
             Archive a;
             a.add("FileInformation.xml", toc(programItem(0)))
                 .add("Prog_000.prog_bin",
                      juce::MemoryBlock(MemoryBasedZipUncompressor::maxEntryBytes + 1, true));
             return a.bytes();
         },
         ReadErrorFailedToUncompressZipFile},
        {"NoTableOfContents", Reader::program,
         [] { return addProgram(*std::make_unique<Archive>(), 0).bytes(); },
         ReadErrorFailedToParseXmlDocument},
        {"TableOfContentsNotWellFormed", Reader::program,
         []
         {
             // A table of contents cut off mid-element, bytes that are not UTF-8, and 100000
             // nested "<a>" elements must each end as a parse failure, the last returning that
             // code rather than crashing.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", "<ValtorMSLibrarian_Data><Product>quarvel");
             return a.bytes();
         },
         ReadErrorFailedToParseXmlDocument},
        {"TableOfContentsNotUtf8", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", filled(20, 0xFF));
             return a.bytes();
         },
         ReadErrorFailedToParseXmlDocument},
        {"TableOfContentsNestedTooDeep", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", juce::String::repeatedString("<a>", 100000));
             return a.bytes();
         },
         ReadErrorFailedToParseXmlDocument},
        {"ProductWithCapitalLetter", Reader::program,
         []
         {
             // The product match is case-sensitive, so "Quarvel" counts as a different target
             // device.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(programItem(0), "Quarvel"));
             return a.bytes();
         },
         ReadErrorDifferentTargetDevice},
        {"ProductAmongOtherCharacters", Reader::program,
         []
         {
             // The product only has to contain "quarvel", so "the quarvel synth" reads without
             // error.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(programItem(0), "the quarvel synth"));
             return a.bytes();
         },
         ReadErrorNoError},
        {"OtherRootEvenWithTheRightProduct", Reader::program,
         []
         {
             // A wrong root, a missing Contents or a missing Product makes the document invalid,
             // even when the rest is right.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(programItem(0), "quarvel", "OtherRoot"));
             return a.bytes();
         },
         ReadErrorInvalidXmlDocument},
        {"NoContents", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0).add(
                 "FileInformation.xml",
                 "<ValtorMSLibrarian_Data><Product>quarvel</Product></ValtorMSLibrarian_Data>");
             return a.bytes();
         },
         ReadErrorInvalidXmlDocument},
        {"NoProduct", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", "<ValtorMSLibrarian_Data><Contents>" +
                                                             programItem(0) +
                                                             "</Contents></ValtorMSLibrarian_Data>");
             return a.bytes();
         },
         ReadErrorInvalidXmlDocument},
        {"ElementNamesInAnyLetterCase", Reader::program,
         []
         {
             // Element names match in any letter case, unlike the product text.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml",
                                  "<valtormslibrarian_data><PRODUCT>quarvel</PRODUCT><contents><programdata>"
                                  "<information>Prog_000.prog_info</information>"
                                  "<PROGRAMBINARY>Prog_000.prog_bin</PROGRAMBINARY>"
                                  "</programdata></contents></valtormslibrarian_data>");
             return a.bytes();
         },
         ReadErrorNoError},
        {"ListedProgramBinaryMissing", Reader::library,
         []
         {
             // A listed program whose binary entry is absent is reported as missing data, not as a
             // bad binary.
             Archive a;
             a.add("Prog_000.prog_info", information("quarvel_ProgramInformation"))
                 .add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorProgramDataMissing},
        {"ProgramBinaryOf447Bytes", Reader::program,
         []
         {
             // 447 bytes is one short of the 448-byte image and fails; the 500-byte case passes
             // because a longer binary is cut to its first 448 bytes.
             Archive a;
             addProgram(a, 0, 447).add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadProgramBinary},
        {"ProgramBinaryOf500Bytes", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0, 500).add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorNoError},
        {"ProgramInformationWithWrongRoot", Reader::program,
         []
         {
             // Information under another record's root, or an unclosed root, fails as unreadable
             // program information.
             Archive a;
             addProgram(a, 0, 448, information("quarvel_PresetInformation"))
                 .add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadProgramInformation},
        {"ProgramInformationNotWellFormed", Reader::program,
         []
         {
             Archive a;
             addProgram(a, 0, 448, "<quarvel_ProgramInformation>")
                 .add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadProgramInformation},
        {"NoProgramListed", Reader::program,
         []
         {
             // The archive contains a program, but the table of contents lists only a scale, so
             // the program reader reports the program as missing; only listed entries count.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(scaleItem(0)));
             addScale(a, 0);
             return a.bytes();
         },
         ReadErrorProgramDataMissing},
        {"ListedScaleMissing", Reader::library,
         []
         {
             // The library reader reports a listed scale with no entries at all as missing.
             Archive a;
             a.add("FileInformation.xml", toc(scaleItem(0)));
             return a.bytes();
         },
         ReadErrorTuneScaleDataMissing},
        {"ScaleBinaryShort", Reader::scale,
         []
         {
             // 383 is one byte short of the 384-byte scale binary.
             Archive a;
             addScale(a, 0, 383).add("FileInformation.xml", toc(scaleItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadTuneScaleBinary},
        {"ScaleInformationWithWrongRoot", Reader::scale,
         []
         {
             Archive a;
             addScale(a, 0, 384, information("quarvel_TuneOctInformation"))
                 .add("FileInformation.xml", toc(scaleItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadTuneScaleInformation},
        {"NoScaleListed", Reader::scale,
         []
         {
             // A scale reader finding only an octave listed reports the scale as missing, like
             // NoProgramListed does for programs.
             Archive a;
             addOctave(a, 0).add("FileInformation.xml", toc(octaveItem(0)));
             return a.bytes();
         },
         ReadErrorTuneScaleDataMissing},
        {"ListedOctaveMissing", Reader::library,
         []
         {
             // Octave 0 is complete, but octave 1 is listed with no entries, which fails the whole
             // library.
             Archive a;
             addOctave(a, 0).add("FileInformation.xml", toc(octaveItem(0) + octaveItem(1)));
             return a.bytes();
         },
         ReadErrorTuneOctDataMissing},
        {"OctaveBinaryShort", Reader::octave,
         []
         {
             // 35 is one byte short of the 36-byte octave binary.
             Archive a;
             addOctave(a, 0, 35).add("FileInformation.xml", toc(octaveItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadTuneOctBinary},
        {"OctaveInformationNotXml", Reader::octave,
         []
         {
             // Plain text stands where octave information XML is expected.
             Archive a;
             addOctave(a, 0, 36, "just text").add("FileInformation.xml", toc(octaveItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadTuneOctInformation},
        {"NoOctaveListed", Reader::octave,
         []
         {
             // An octave reader given only a program reports the octave as missing.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorTuneOctDataMissing},
        {"ListedPresetInformationMissing", Reader::preset,
         []
         {
             // The preset item is listed, but PresetInformation.xml was never added.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(juce::String(presetItem) + programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadPresetInformation},
        {"PresetInformationWithWrongRoot", Reader::preset,
         []
         {
             // PresetInformation.xml exists but under a program root, so the preset information is
             // unreadable.
             Archive a;
             a.add("PresetInformation.xml", presetInformation("quarvel_ProgramInformation"));
             addProgram(a, 0).add("FileInformation.xml", toc(juce::String(presetItem) + programItem(0)));
             return a.bytes();
         },
         ReadErrorFailedToReadPresetInformation},
        {"PresetFileWithoutPresetInformation", Reader::preset,
         []
         {
             // A preset file whose table of contents lists no preset item reports the preset
             // information as missing, although its program is present.
             Archive a;
             addProgram(a, 0).add("FileInformation.xml", toc(programItem(0)));
             return a.bytes();
         },
         ReadErrorPresetInformationMissing},
        {"PresetInformationIsCheckedBeforePrograms", Reader::preset,
         []
         {
             // Programs come first in the list and no entries exist at all, yet the code concerns
             // the preset information, so the preset item is handled before any program whatever
             // its place in the list.
             Archive a;
             a.add("FileInformation.xml", toc(programItem(0) + presetItem));
             return a.bytes();
         },
         ReadErrorFailedToReadPresetInformation},
        {"IncompleteItemsAndUnknownElementsAreSkipped", Reader::program,
         []
         {
             // An item without a binary name and an unknown element are passed over; the complete
             // item for Prog_001 is read, so the program reader is not tied to index 000.
             Archive a;
             addProgram(a, 1).add(
                 "FileInformation.xml",
                 toc("<ProgramData><Information>missing.prog_info</Information></ProgramData>"
                     "<Unknown/>" +
                     programItem(1)));
             return a.bytes();
         },
         ReadErrorNoError},
        {"ItemsBeyondWhatTheLibraryTakesMustBeValid", Reader::library,
         []
         {
             // Only the first 100 of 120 listed programs land in the library, yet program 110 with
             // a 10-byte binary still fails the read, so listed items past the hundredth are
             // checked too.
             Archive a;
             juce::String items;
             for (int k = 0; k < 120; ++k)
             {
                 addProgram(a, k, k == 110 ? 10 : 448);
                 items += programItem(k);
             }
             a.add("FileInformation.xml", toc(items));
             return a.bytes();
         },
         ReadErrorFailedToReadProgramBinary},
        {"OneEntryListedOverAndOverExceedsTheReadLimit", Reader::library,
         []
         {
             // One zero entry of 614400 bytes, listed 100 times, would mean reading 61440000
             // bytes. The test expects repeated reads of one entry to count against the read limit
             // and to fail as uncompression.
             Archive a;
             a.add("Prog_000.prog_bin", juce::MemoryBlock(600 * 1024, true))
                 .add("Prog_000.prog_info", information("quarvel_ProgramInformation"))
                 .add("FileInformation.xml", toc(juce::String::repeatedString(programItem(0), 100)));
             return a.bytes();
         },
         ReadErrorFailedToUncompressZipFile},
    };
}

class LibraryFileReadErrors : public testing::TestWithParam<BrokenArchive>
{
};

std::string readErrorCaseName(const testing::TestParamInfo<BrokenArchive>& info)
{
    return info.param.name;
}
} // namespace

TEST_P(LibraryFileReadErrors, ReportsItsCode)
{
    EXPECT_EQ(readWith(GetParam().reader, GetParam().make()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LibraryFileReadErrors, testing::ValuesIn(brokenArchives()),
                         readErrorCaseName);

// The 447-byte binary fails the read, and the library must still equal a freshly built
// distinctLibrary(4), so a failed read writes nothing into it.
TEST(LibraryFileReader, FailedReadLeavesTheLibraryUntouched)
{
    auto library = testsupport::distinctLibrary(4);
    Archive a;
    addProgram(a, 0, 447).add("FileInformation.xml", toc(programItem(0)));
    EXPECT_EQ(p40716_file::LibraryFileReader(library).readBytes(a.bytes()),
              file::ReadErrorFailedToReadProgramBinary);
    EXPECT_EQ(library, testsupport::distinctLibrary(4));
}

// Only three programs are listed, and "Unlisted.prog_bin" is ignored. Places 0 to 2 take the
// listed entries, identified by fill byte and programmer text. Every other record becomes an
// initial one instead of keeping distinctLibrary(5)'s content, so a read replaces the whole
// library.
TEST(LibraryFileReader, ThreeListedProgramsFillTheFirstPlacesOnly)
{
    Archive a;
    for (int k = 0; k < 3; ++k)
        addProgram(a, k, 448, information("quarvel_ProgramInformation", "P" + juce::String(k)));
    a.add("Unlisted.prog_bin", filled(448, 9))
        .add("FileInformation.xml", toc(programItem(0) + programItem(1) + programItem(2)));

    auto library = testsupport::distinctLibrary(5);
    ASSERT_EQ(p40716_file::LibraryFileReader(library).readBytes(a.bytes()), 0);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(library.program(k).getImage()[0], k);
        EXPECT_EQ(library.program(k).getInformation().getProgrammer(), "P" + juce::String(k));
    }
    const p40716_data::LibraryData initial;
    for (int k = 3; k < 100; ++k)
        EXPECT_EQ(library.program(k), initial.program(k)) << k;
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ(library.scale(k), initial.scale(k));
        EXPECT_EQ(library.octave(k), initial.octave(k));
    }
}

// Programs are listed from 119 down to 0 and the first 100 in list order are taken, so place 0
// gets entry 119, place 99 gets entry 119 - 99 = 20, and entries 19 to 0 are dropped.
TEST(LibraryFileReader, OfMoreThan100ProgramsTheFirst100InListOrderAreTaken)
{
    Archive a;
    juce::String items;
    for (int k = 119; k >= 0; --k)
    {
        addProgram(a, k);
        items += programItem(k);
    }
    a.add("FileInformation.xml", toc(items));
    p40716_data::LibraryData library;
    ASSERT_EQ(p40716_file::LibraryFileReader(library).readBytes(a.bytes()), 0);
    EXPECT_EQ(library.program(0).getImage()[0], 119);
    EXPECT_EQ(library.program(99).getImage()[0], 20);
}

// Byte i holds i modulo 256, so byte 447, the last one kept, is 447 - 256 = 191, the same as
// (uint8)447.
TEST(LibraryFileReader, ProgramBinaryLongerThan448BytesLoadsItsFirst448)
{
    juce::MemoryBlock binary(500);
    for (size_t i = 0; i < binary.getSize(); ++i)
        binary[i] = (char)i;
    Archive a;
    a.add("Prog_000.prog_bin", binary)
        .add("Prog_000.prog_info", information("quarvel_ProgramInformation"))
        .add("FileInformation.xml", toc(programItem(0)));
    p40716_data::ProgramData program;
    ASSERT_EQ(p40716_file::ProgramFileReader(program).readBytes(a.bytes()), 0);
    EXPECT_EQ(program.getImage()[447], (juce::uint8)447);
}

// The preset, built from distinctPreset beforehand, must come out as a default preset even though
// the read fails.
TEST(PresetFileReader, MissingPresetInformationLeavesThePresetReset)
{
    auto preset = testsupport::distinctPreset("Old", 3);
    Archive a;
    addProgram(a, 0).add("FileInformation.xml", toc(programItem(0)));
    EXPECT_EQ(p40716_file::PresetFileReader(preset).readBytes(a.bytes()),
              file::ReadErrorPresetInformationMissing);
    EXPECT_EQ(preset, p40716_data::PresetData());
}

// The preset information has no NumOfProg and the table of contents lists no programs, yet the
// read succeeds. The earlier 12 must become 100, while Version and DataID come from the entry.
TEST(PresetFileReader, MissingNumOfProgReadsAs100)
{
    Archive a;
    a.add("PresetInformation.xml", "<quarvel_Preset><DataID>d</DataID><Version>3</Version></quarvel_Preset>")
        .add("FileInformation.xml", toc(presetItem));
    p40716_data::PresetData preset;
    preset.getInformation().numOfProg = 12;
    ASSERT_EQ(p40716_file::PresetFileReader(preset).readBytes(a.bytes()), 0);
    EXPECT_EQ(preset.getInformation().numOfProg, 100);
    EXPECT_EQ(preset.getInformation().version, 3);
    EXPECT_EQ(preset.getInformation().dataID, "d");
}
