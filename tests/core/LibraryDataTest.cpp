/*
 * Checks the in-memory library of 100 programs, 6 tune scales and 6 tune octaves: its initial
 * state, its bounds-checked accessors, whole-library reset, assignment and equality, and its
 * conversion to and from a tagged section container. sampleLibrary gives each record values and
 * texts that differ from the other records of its kind, so a swapped or dropped record shows up in
 * a comparison. Out-of-range accessors are expected to print one error line per call to standard
 * output and to hand back a spare record that takes no part in equality or assignment.
 * Deserialization is tested to be all-or-nothing: a broken section, wrong tag or truncated
 * container reports a code and leaves the library as it was.
 */
#include "data/p40716/LibraryData.h"
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "data/p40716/LibraryDataSerialization.h"

#include <gtest/gtest.h>

#include <utility>

using data::SerializedData;
using data::SerializedSectionDataReader;
using data::SerializedSectionDataWriter;
using p40716_data::LibraryData;
using p40716_data::LibraryDataDeserializer;
using p40716_data::ProgramData;
using p40716_data::TuneOctData;
using p40716_data::TuneScaleData;

namespace
{
// Takes a copy of the record's information, changes both texts and stores it back with
// setInformation; `auto` makes a copy, so changing only the local would leave the record as it
// was.
template <typename Record>
void setTexts(Record& record, const juce::String& programmer, const juce::String& comment)
{
    auto information = record.getInformation();
    information.setProgrammer(programmer);
    information.setComment(comment);
    record.setInformation(information);
}

// Program i is named "Program i+1" with scale set i. Scale i gets semitone i at 100+i and fraction
// 127 at 1000*i+1, so scale 2 gets 102 and 2001. Octave i gets semitone i at -1-i and fraction 11
// at 2000*i+3. Scales leave the comment empty and octaves leave the programmer empty, so empty
// texts are covered too.
LibraryData sampleLibrary()
{
    LibraryData library;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        auto& program = library.program(i);
        program.setName("Program " + juce::String(i + 1));
        program.setScaleSet(static_cast<juce::uint8>(i));
        setTexts(program, "P" + juce::String(i), "comment " + juce::String(i));
    }
    for (int i = 0; i < LibraryData::numScales; ++i)
    {
        library.scale(i).setSemitone(i, 100 + i);
        library.scale(i).setFraction(127, 1000 * i + 1);
        setTexts(library.scale(i), "S" + juce::String(i), {});
    }
    for (int i = 0; i < LibraryData::numOctaves; ++i)
    {
        library.octave(i).setSemitone(i, -1 - i);
        library.octave(i).setFraction(11, 2000 * i + 3);
        setTexts(library.octave(i), {}, "O" + juce::String(i));
    }
    return library;
}

// The library's sections with one replaced by other bytes.
SerializedData withSectionReplaced(const LibraryData& library, size_t sectionIndex,
                                   const juce::MemoryBlock& bytes)
{
    // Reads the intact container back into its sections and writes each section again under its
    // own tag and in the same order. Only at sectionIndex are the given bytes swapped in, and
    // finish reuses the container's tag, so exactly one section differs from the original.
    const auto serialized = library.serialize();
    SerializedSectionDataReader reader(serialized);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(reader.read());
    SerializedData container;
    SerializedSectionDataWriter writer(container);
    const auto& sections = reader.getSections();
    for (size_t i = 0; i < sections.size(); ++i)
        writer.addSection(sections[i].tag, i == sectionIndex ? bytes : sections[i].data);
    writer.finish(reader.getTag());
    return container;
}
} // namespace

// A fresh library must hold default-constructed records of each kind at every index.
TEST(LibraryData, StartsWithInitialRecords)
{
    const LibraryData library;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ(library.program(i), ProgramData());
    for (int i = 0; i < LibraryData::numScales; ++i)
        EXPECT_EQ(library.scale(i), TuneScaleData());
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        EXPECT_EQ(library.octave(i), TuneOctData());
}

enum class RecordKind
{
    program,
    scale,
    octave
};

// One row of the out-of-range table: which accessor to call, with what index, and the error line
// that call is expected to print.
struct OutOfRange
{
    RecordKind kind;
    int index;
    const char* line;
};

// Describes the parameter in test output by kind and index only; the expected line is left out.
void PrintTo(const OutOfRange& row, std::ostream* out)
{
    *out << "record kind " << static_cast<int>(row.kind) << ", index " << row.index;
}

class LibraryIndexOutOfRange : public testing::TestWithParam<OutOfRange>
{
};

// Each case calls the accessor twice, once to write and once to read, so the captured output must
// be the error line twice. The name reads back padded to 12 characters ("Spare" plus seven
// spaces). The library still equals an untouched one, so the write went into a spare outside the
// library's records.
TEST_P(LibraryIndexOutOfRange, PrintsTheLineAndYieldsASpareThatNobodySees)
{
    LibraryData library;
    const LibraryData untouched;
    const auto& param = GetParam();

    testing::internal::CaptureStdout();
    switch (param.kind)
    {
    case RecordKind::program:
        library.program(param.index).setName("Spare");
        EXPECT_EQ(library.program(param.index).getName(), "Spare       ");
        break;
    case RecordKind::scale:
        library.scale(param.index).setSemitone(0, 99);
        // The read goes through the const overload via std::as_const, and it must see the 99
        // written through the non-const one.
        EXPECT_EQ(std::as_const(library).scale(param.index).getSemitone(0), 99);
        break;
    case RecordKind::octave:
        library.octave(param.index).setSemitone(0, 9);
        EXPECT_EQ(std::as_const(library).octave(param.index).getSemitone(0), 9);
        break;
    }
    const auto printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(printed, std::string(param.line) + std::string(param.line));
    EXPECT_EQ(library, untouched);
}

// Valid program indexes are 0 to 99 and scale and octave indexes 0 to 5. Each kind is tried past
// both ends, and the message carries the index exactly as given, minus sign included.
INSTANTIATE_TEST_SUITE_P(Indexes, LibraryIndexOutOfRange,
                         testing::Values(OutOfRange{RecordKind::program, 100, "Program Number Error: 100\n"},
                                         OutOfRange{RecordKind::program, -1, "Program Number Error: -1\n"},
                                         OutOfRange{RecordKind::scale, 6, "Tune Scale Number Error: 6\n"},
                                         OutOfRange{RecordKind::scale, -1, "Tune Scale Number Error: -1\n"},
                                         OutOfRange{RecordKind::octave, 6, "Tune Oct Number Error: 6\n"},
                                         OutOfRange{RecordKind::octave, -7, "Tune Oct Number Error: -7\n"}));

// The boundary indexes 0, 99 and 5 must print nothing; together with the table above, this pins
// the valid ranges.
TEST(LibraryData, IndexesInRangePrintNothing)
{
    LibraryData library;
    testing::internal::CaptureStdout();
    library.program(0);
    library.program(99);
    library.scale(5);
    library.octave(5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// initializeAll must undo every value and every text that sampleLibrary set.
TEST(LibraryData, InitializeAllRenewsEveryRecordTextsIncluded)
{
    auto library = sampleLibrary();
    library.initializeAll();
    EXPECT_EQ(library, LibraryData());
}

// Out-of-range access prints a line, so stdout is captured; the final GetCapturedStdout only ends
// the capture, and its text is ignored. The spare still reads "Spare" after assign, so assign
// copies the indexed records and nothing else.
TEST(LibraryData, AssignCopiesAllRecordsWithTheirTextsButNotTheSpares)
{
    const auto source = sampleLibrary();
    LibraryData target;
    testing::internal::CaptureStdout();
    target.program(100).setName("Spare");

    target.assign(source);

    EXPECT_EQ(target, source);
    EXPECT_EQ(target.program(100).getName(), "Spare       ");
    testing::internal::GetCapturedStdout();
}

// A changed octave fraction, and then a changed scale comment with the programmer kept, must each
// make the libraries unequal; `changed = original` restores the copy between the two checks.
TEST(LibraryData, EqualityNoticesAnyRecord)
{
    const auto original = sampleLibrary();
    auto changed = original;
    changed.octave(5).setFractionLow(0, 1);
    EXPECT_NE(changed, original);

    changed = original;
    setTexts(changed.scale(2), "S2", "new comment");
    EXPECT_NE(changed, original);
}

// The container tag is "qrvlLibD". Sections 0 to 99 are programs tagged "qrvlLibP" in index order.
// Sections 100 to 111 share the tag "qrvlLibT", scales first and then octaves, as the first scale
// at 100 and octave 5 at 111 show.
TEST(LibrarySerialization, HoldsOneHundredProgramsThenSixScalesThenSixOctaves)
{
    const auto library = sampleLibrary();
    const auto serialized = library.serialize();
    SerializedSectionDataReader reader(serialized);
    ASSERT_TRUE(reader.read());

    EXPECT_EQ(reader.getTag(), "qrvlLibD");
    const auto& sections = reader.getSections();
    ASSERT_EQ(sections.size(), 112u);
    for (size_t i = 0; i < 100; ++i)
    {
        ASSERT_EQ(sections[i].tag, "qrvlLibP");
        ProgramData program;
        ASSERT_TRUE(program.deserialize(SerializedData(sections[i].data)));
        EXPECT_EQ(program, library.program(static_cast<int>(i)));
    }
    for (size_t i = 100; i < 112; ++i)
        EXPECT_EQ(sections[i].tag, "qrvlLibT");

    TuneScaleData firstScale;
    ASSERT_TRUE(firstScale.deserialize(SerializedData(sections[100].data)));
    EXPECT_EQ(firstScale, library.scale(0));
    TuneOctData lastOctave;
    ASSERT_TRUE(lastOctave.deserialize(SerializedData(sections[111].data)));
    EXPECT_EQ(lastOctave, library.octave(5));
}

TEST(LibrarySerialization, ProgramSectionTagFillsAllEightBytes)
{
    const auto container = sampleLibrary().serialize();
    // memcmp compares exactly eight bytes with no terminator; byte offset 32 is where this test
    // expects the first section's tag, which belongs to program 0.
    EXPECT_EQ(std::memcmp(static_cast<const char*>(container.getData()) + 32, "qrvlLibP", 8), 0);
}

TEST(LibrarySerialization, RoundTripGivesAnEqualLibrary)
{
    const auto original = sampleLibrary();
    LibraryData read;
    ASSERT_TRUE(read.deserialize(original.serialize()));
    EXPECT_EQ(read, original);
}

// The container holds only program 0 and one scale section, tagged "qrvlLibTS", which must land in
// scale 0. Reading it into a full sample library must give initial records everywhere else, so
// records absent from the container are reset rather than kept.
TEST(LibrarySerialization, RecordsMissingFromTheContainerBecomeNewRecords)
{
    SerializedData container;
    SerializedSectionDataWriter writer(container);
    const auto source = sampleLibrary();
    writer.addSection("qrvlLibP", source.program(0).serialize().getBlock());
    writer.addSection("qrvlLibTS", source.scale(0).serialize().getBlock());
    writer.finish("qrvlLibD");

    auto library = sampleLibrary();
    ASSERT_TRUE(library.deserialize(container));

    LibraryData expected;
    expected.program(0) = source.program(0);
    expected.scale(0) = source.scale(0);
    EXPECT_EQ(library, expected);
}

// A section to overwrite with four junk bytes, and the code the deserializer must return for it.
struct NestedDamage
{
    size_t sectionIndex;
    int result;
};

void PrintTo(const NestedDamage& row, std::ostream* out)
{
    *out << "section " << row.sectionIndex;
}

class BrokenLibrarySection : public testing::TestWithParam<NestedDamage>
{
};

// Damaging the first or last section of each kind must return that kind's code. The library,
// changed beforehand so that it differs from a fresh one, must come out unchanged, and the bool
// deserialize must report false for the same container.
TEST_P(BrokenLibrarySection, GivesTheRecordsCodeAndLeavesTheLibraryAsItWas)
{
    const auto container =
        withSectionReplaced(sampleLibrary(), GetParam().sectionIndex, juce::MemoryBlock("junk", 4));
    LibraryData library;
    library.program(3).setName("Before");
    const auto before = library;

    EXPECT_EQ(LibraryDataDeserializer(library).deserialize(container), GetParam().result);
    EXPECT_EQ(library, before);
    EXPECT_FALSE(library.deserialize(container));
}

// Indexes 0 and 99 are the ends of the program sections, 100 and 105 the ends of the scales, and
// 106 and 111 the ends of the octaves.
INSTANTIATE_TEST_SUITE_P(Sections, BrokenLibrarySection,
                         testing::Values(NestedDamage{0, LibraryDataDeserializer::brokenProgram},
                                         NestedDamage{99, LibraryDataDeserializer::brokenProgram},
                                         NestedDamage{100, LibraryDataDeserializer::brokenScale},
                                         NestedDamage{105, LibraryDataDeserializer::brokenScale},
                                         NestedDamage{106, LibraryDataDeserializer::brokenOctave},
                                         NestedDamage{111, LibraryDataDeserializer::brokenOctave}));

TEST(LibrarySerialization, WrongTagAndTruncationLeaveTheLibraryAsItWas)
{
    const auto original = sampleLibrary();
    auto library = original;

    // A program container carries a different container tag and is refused as wrongContainerTag.
    // Half of a valid library container cannot even be split into sections and gives
    // unreadableContainer. Neither may change the library.
    EXPECT_EQ(LibraryDataDeserializer(library).deserialize(ProgramData().serialize()),
              LibraryDataDeserializer::wrongContainerTag);
    const auto container = LibraryData().serialize();
    EXPECT_EQ(LibraryDataDeserializer(library).deserialize(
                  SerializedData(container.getData(), container.getSize() / 2)),
              LibraryDataDeserializer::unreadableContainer);
    EXPECT_EQ(library, original);
}

// The fixed seed makes the damage the same on every run. Round r overwrites 1 + r % 4 bytes (1 to
// 4) at random places with random values. These may hit payload bytes or repeat the old value, so
// some rounds read successfully. Only failed reads are checked, and they must leave the library as
// it was.
TEST(LibrarySerialization, RandomlyDamagedContainersEitherReadOrLeaveTheLibraryAlone)
{
    const auto original = sampleLibrary();
    const auto intact = original.serialize();
    juce::Random random(40716);

    for (int round = 0; round < 60; ++round)
    {
        auto bytes = intact.getBlock();
        for (int flip = 0; flip < 1 + round % 4; ++flip)
            bytes[random.nextInt(static_cast<int>(bytes.getSize()))] = static_cast<char>(random.nextInt(256));

        auto library = original;
        if (!library.deserialize(SerializedData(bytes)))
        {
            ASSERT_EQ(library, original) << "round " << round;
        }
    }
}
