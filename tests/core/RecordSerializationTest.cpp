/*
 * Pins down how program, scale and octave records serialize into tagged section containers, and
 * how the program deserializer answers damaged input. Records come from sampleProgram and
 * sampleTune. Hand-made layouts are assembled section by section with containerOf, and raw header
 * fields are read or overwritten through the little-endian helpers. The program deserializer
 * returns distinct codes for success, a foreign container tag, an unreadable container and broken
 * information text, and the tests check which parts of the record each outcome leaves untouched.
 * Both tune kinds go through one typed suite.
 */
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/ProgramDataSerialization.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"
#include "support/LittleEndianBytes.h"
#include "support/TuneKindName.h"

#include <gtest/gtest.h>

#include <limits>

using data::SerializedData;
using data::SerializedSectionDataReader;
using data::SerializedSectionDataWriter;
using p40716_data::ProgramData;
using p40716_data::ProgramDataDeserializer;
using p40716_data::ProgramInformation;
using p40716_data::TuneOctData;
using p40716_data::TuneScaleData;
using testsupport::readInt16;
using testsupport::readInt32;

namespace
{
ProgramData sampleProgram()
{
    ProgramData program;
    ProgramData::Image image;
    // 255 - i wraps through the byte cast across all 448 image bytes, so byte 0 is 255, byte 255
    // is 0 and byte 256 is 255 again.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8>(255 - i);
    program.setImage(image);
    program.setName("Sample");
    ProgramInformation information;
    information.setProgrammer(juce::String::fromUTF8("Zo\xC3\xAB & Co"));
    // Carries a newline and more than sixty characters, both of which the round trip has to keep.
    information.setComment("A comment long enough to be longer than the sixty characters of a line.\nSecond");
    program.setInformation(information);
    return program;
}

template <typename Tune>
Tune sampleTune()
{
    Tune tune;
    for (int key = 0; key < Tune::numKeys; ++key)
    {
        tune.setSemitone(key, 127 - key);
        // Fractions reach at most 127 × 97 = 12319 on a 128-key scale, below the 16384 that makes
        // one semitone, while semitones run down from 127 to 0.
        tune.setFraction(key, key * 97);
    }
    auto information = tune.getInformation();
    information.setProgrammer("tuner");
    information.setComment(juce::String::fromUTF8("\xE5\xB9\xB3\xE5\x9D\x87\xE5\xBE\x8B"));
    tune.setInformation(information);
    return tune;
}

SerializedData containerOf(const char* tag,
                           std::initializer_list<std::pair<const char*, juce::MemoryBlock>> sections)
{
    SerializedData container;
    SerializedSectionDataWriter writer(container);
    for (const auto& [sectionTag, bytes] : sections)
        writer.addSection(sectionTag, bytes);
    // The container tag is given only at finish, after every section has been added.
    writer.finish(tag);
    return container;
}

juce::MemoryBlock textBytes(const char* text, bool withTerminator = true)
{
    // withTerminator = false drops the trailing 0 byte, giving a section whose text is not
    // 0-terminated.
    return juce::MemoryBlock(text, std::strlen(text) + (withTerminator ? 1 : 0));
}
} // namespace

TEST(ProgramSerialization, LaysOutHeaderImageAndInformationText)
{
    const auto program = sampleProgram();
    const auto container = program.serialize();
    const auto& block = container.getBlock();
    const auto* bytes = static_cast<const char*>(block.getData());

    // A 32-byte container header, a 32-byte image section header, 448 image bytes and at least a
    // 32-byte information section header.
    ASSERT_GE(block.getSize(), 32u + 32 + 448 + 32);
    EXPECT_EQ(std::memcmp(bytes, "qrvlProg", 8), 0);
    // Offset 8 holds the header size, 32, and offset 20 holds the section count, two here.
    EXPECT_EQ(readInt16(block, 8), 32);
    EXPECT_EQ(readInt32(block, 20), 2);

    EXPECT_EQ(std::memcmp(bytes + 32, "qrvlPrgD", 8), 0);
    // Section headers carry their data length at offset 10, so the image header at 32 holds 448
    // there.
    EXPECT_EQ(readInt32(block, 32 + 10), 448);
    EXPECT_EQ(std::memcmp(bytes + 64, program.getImage().data(), 448), 0);

    const size_t informationHeader = 64 + 448;
    EXPECT_EQ(std::memcmp(bytes + informationHeader, "qrvlPrgI", 8), 0);
    const auto informationLength = readInt32(block, informationHeader + 10);
    const auto* text = bytes + informationHeader + 32;
    const auto n = std::strlen(text); // UTF-8 length of the text up to its 0 byte
    EXPECT_EQ(static_cast<size_t>(informationLength), n + 1);
    // Worked total: 32 + 480 + 32 + n + 1 bytes. The container length at offset 10 counts
    // everything after its own header, 512 + n + 1.
    EXPECT_EQ(block.getSize(), 32 + (32 + 448) + (32 + n + 1));
    EXPECT_EQ(readInt32(block, 10), static_cast<juce::int32>(512 + n + 1));

    const auto document = juce::String::fromUTF8(text);
    // The information text is an XML document with a CRLF after its declaration.
    EXPECT_TRUE(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    const auto root = juce::parseXML(document);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTagName(), "quarvel_ProgramInformation");
    EXPECT_EQ(root->getChildByName("Programmer")->getAllSubText(), program.getInformation().getProgrammer());
}

TEST(ProgramSerialization, RoundTripGivesAnEqualProgram)
{
    const auto original = sampleProgram();
    ProgramData read;
    ASSERT_TRUE(read.deserialize(original.serialize()));
    EXPECT_EQ(read, original);
    // setName pads to twelve characters with spaces, so the name comes back as Sample plus six
    // spaces and the equality with the original holds.
    EXPECT_EQ(read.getName(), "Sample      ");
}

TEST(ProgramSerialization, ACountZeroContainerGivesTheInitialImageAndKeepsTheTexts)
{
    auto program = sampleProgram();
    const auto information = program.getInformation();

    // An empty container with the right tag still succeeds; it resets the image but leaves the
    // information as it was.
    EXPECT_EQ(ProgramDataDeserializer(program).deserialize(containerOf("qrvlProg", {})),
              ProgramDataDeserializer::success);
    EXPECT_EQ(program.getImage(), ProgramData::getInitialImage());
    EXPECT_EQ(program.getInformation(), information);
}

TEST(ProgramSerialization, AnotherContainerTagGivesOneAndChangesNothing)
{
    auto program = sampleProgram();
    const auto before = program;

    // A serialized scale is a well-formed container under another tag, so only the tag check can
    // refuse it.
    EXPECT_EQ(ProgramDataDeserializer(program).deserialize(sampleTune<TuneScaleData>().serialize()),
              ProgramDataDeserializer::wrongContainerTag);
    EXPECT_EQ(program, before);
}

TEST(ProgramSerialization, TruncatedContainersGiveTwoAndChangeNothing)
{
    const auto container = sampleProgram().serialize();
    ProgramData program;
    program.setName("Untouched");
    const auto before = program;

    // Every seventh prefix length from 0 up is too short to hold the whole container, and each
    // must be reported unreadable with nothing applied.
    for (size_t size = 0; size < container.getSize(); size += 7)
    {
        EXPECT_EQ(ProgramDataDeserializer(program).deserialize(SerializedData(container.getData(), size)),
                  ProgramDataDeserializer::unreadableContainer)
            << size;
        ASSERT_EQ(program, before);
    }
    // Cutting even the last byte makes the boolean wrapper return false.
    EXPECT_FALSE(program.deserialize(SerializedData(container.getData(), container.getSize() - 1)));
}

struct LengthDamage
{
    size_t offset;
    juce::int32 value;
};

void PrintTo(const LengthDamage& row, std::ostream* out)
{
    *out << "offset " << row.offset << " set to " << row.value;
}

class DamagedProgramContainer : public testing::TestWithParam<LengthDamage>
{
};

TEST_P(DamagedProgramContainer, FailsSafelyAndChangesNothing)
{
    auto container = sampleProgram().serialize();
    // Overwrites one header field as a little-endian 32-bit value; each row picks a field and a
    // value that disagree with the real layout.
    testsupport::writeInt32(container.getBlock(), GetParam().offset, GetParam().value);
    ProgramData program;
    // A default program to compare against, since any partial apply would make program differ from
    // it.
    const ProgramData before;

    EXPECT_EQ(ProgramDataDeserializer(program).deserialize(container),
              ProgramDataDeserializer::unreadableContainer);
    EXPECT_EQ(program, before);
}

// Container length at 10, count at 20, image section length at 42, information length at 522.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DamagedProgramContainer,
    testing::Values(LengthDamage{10, -1}, LengthDamage{10, std::numeric_limits<juce::int32>::max()},
                    LengthDamage{20, std::numeric_limits<juce::int32>::max()}, LengthDamage{20, 3},
                    LengthDamage{42, -448}, LengthDamage{42, std::numeric_limits<juce::int32>::min()},
                    LengthDamage{42, 0x7FFFFFF0}, LengthDamage{522, -1}, LengthDamage{522, 1 << 30}));

// One malformed information text per row; withTerminator decides whether the section ends in a 0
// byte.
struct BrokenInformation
{
    const char* description;
    const char* text;
    bool withTerminator;
};

void PrintTo(const BrokenInformation& row, std::ostream* out)
{
    *out << row.description;
}

class BrokenProgramInformation : public testing::TestWithParam<BrokenInformation>
{
};

TEST_P(BrokenProgramInformation, GivesThreeWithTheImageAlreadyTaken)
{
    const auto source = sampleProgram();
    const auto& image = source.getImage();
    const auto container =
        containerOf("qrvlProg", {{"qrvlPrgD", juce::MemoryBlock(image.data(), image.size())},
                                 {"qrvlPrgI", textBytes(GetParam().text, GetParam().withTerminator)}});
    ProgramData program;
    const auto information = program.getInformation();

    EXPECT_EQ(ProgramDataDeserializer(program).deserialize(container),
              ProgramDataDeserializer::brokenInformation);
    // The image section precedes the text, so the image is already taken when the text fails,
    // while the information keeps its default.
    EXPECT_EQ(program.getImage(), image);
    EXPECT_EQ(program.getInformation(), information);
    // A broken information text makes the boolean wrapper fail even though the image was applied.
    EXPECT_FALSE(program.deserialize(container));
}

// The last argument turns each row's description into the test name, so descriptions hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenProgramInformation,
    testing::Values(
        BrokenInformation{"not_a_document", "just words", true}, BrokenInformation{"empty", "", false},
        BrokenInformation{"only_terminator", "", true},
        BrokenInformation{"wrong_root",
                          "<quarvel_PresetInformation><Programmer>x</Programmer></quarvel_PresetInformation>",
                          true},
        BrokenInformation{
            "invalid_utf8",
            "<quarvel_ProgramInformation><Comment>\xC3\x28</Comment></quarvel_ProgramInformation>", true},
        BrokenInformation{"unclosed", "<quarvel_ProgramInformation><Comment>", true}),
    [](const testing::TestParamInfo<BrokenInformation>& row) { return std::string(row.param.description); });

TEST(ProgramSerialization, SectionsApplyInOrderAndUnknownOnesAreSkipped)
{
    const char head[] = {'A', 'B', 'C'};
    // The unknown first section is skipped, a 3-byte image fills only the first three bytes, and
    // the root tag differs from the written one only in letter case.
    const auto container =
        containerOf("qrvlProg", {{"other", textBytes("ignored")},
                                 {"qrvlPrgD", juce::MemoryBlock(head, sizeof(head))},
                                 {"qrvlPrgI", textBytes("<quarvel_programinformation><Comment>c</Comment>"
                                                        "</quarvel_programinformation>")}});
    ProgramData program;

    ASSERT_TRUE(program.deserialize(container));

    // The rest of the expected image is zeros, not the initial image.
    ProgramData::Image expected{};
    std::memcpy(expected.data(), head, sizeof(head));
    EXPECT_EQ(program.getImage(), expected);
    EXPECT_EQ(program.getInformation().getComment(), "c");
}

TEST(ProgramSerialization, AnInformationTextWithoutItsZeroByteStillReads)
{
    // The section holds no 0 byte, so the text's end has to come from the section length.
    const auto container = containerOf(
        "qrvlProg", {{"qrvlPrgI", textBytes("<quarvel_ProgramInformation><Programmer>p</Programmer>"
                                            "</quarvel_ProgramInformation>",
                                            false)}});
    ProgramData program;
    ASSERT_TRUE(program.deserialize(container));
    EXPECT_EQ(program.getInformation().getProgrammer(), "p");
}

template <typename Tune>
class TuneSerialization : public testing::Test
{
};

using TuneKinds = testing::Types<TuneScaleData, TuneOctData>;
// TuneKindName gives each type a readable name for the typed test names.
TYPED_TEST_SUITE(TuneSerialization, TuneKinds, testsupport::TuneKindName);

namespace
{
template <typename Tune>
struct TuneTags;

template <>
struct TuneTags<TuneScaleData>
{
    static constexpr const char* container = "qrvlTunS";
    // 384 = 128 × 3, three bytes for each of a scale's keys.
    static constexpr int notesSize = 384;
};

template <>
struct TuneTags<TuneOctData>
{
    static constexpr const char* container = "qrvlTunO";
    // 36 = 12 × 3 for the twelve octave keys.
    static constexpr int notesSize = 36;
};
} // namespace

TYPED_TEST(TuneSerialization, WritesNotesThenInformationUnderEightCharacterTags)
{
    const auto container = sampleTune<TypeParam>().serialize();
    SerializedSectionDataReader reader(container);
    ASSERT_TRUE(reader.read());

    EXPECT_EQ(reader.getTag(), TuneTags<TypeParam>::container);
    const auto& sections = reader.getSections();
    ASSERT_EQ(sections.size(), 2u);
    // "…SD"/"…SI" and "…OD"/"…OI" both keep only their first eight characters.
    EXPECT_EQ(sections[0].tag, TuneTags<TypeParam>::container);
    EXPECT_EQ(sections[1].tag, TuneTags<TypeParam>::container);
    EXPECT_EQ(static_cast<int>(sections[0].data.getSize()), TuneTags<TypeParam>::notesSize);
    // The information text ends with its 0 byte.
    EXPECT_EQ(sections[1].data[sections[1].data.getSize() - 1], 0);
}

TYPED_TEST(TuneSerialization, RoundTripGivesEqualNotesAndInformation)
{
    const auto original = sampleTune<TypeParam>();
    TypeParam read;
    ASSERT_TRUE(read.deserialize(original.serialize()));
    EXPECT_EQ(read, original);
}

TYPED_TEST(TuneSerialization, ProgramContainerIsRefusedAndTruncationFails)
{
    TypeParam tune;
    const TypeParam before;
    EXPECT_FALSE(tune.deserialize(sampleProgram().serialize()));

    const auto container = sampleTune<TypeParam>().serialize();
    // Every fifth prefix, including 0, must fail, and none may leave a change in tune.
    for (size_t size = 0; size < container.getSize(); size += 5)
        ASSERT_FALSE(tune.deserialize(SerializedData(container.getData(), size))) << size;
    EXPECT_EQ(tune, before);
}

TYPED_TEST(TuneSerialization, SectionsBeyondNotesAndInformationAreSkipped)
{
    const auto original = sampleTune<TypeParam>();
    const auto& notes = original.getNotes();
    const auto tag = TuneTags<TypeParam>::container;
    const auto information = original.getInformation().createXml()->toString();
    // All three sections carry the container tag, as the writer's truncated tags do, so they are
    // told apart only by position and the third is ignored.
    const auto container = containerOf(tag, {{tag, juce::MemoryBlock(notes.data(), notes.size())},
                                             {tag, textBytes(information.toRawUTF8())},
                                             {tag, textBytes("third section")}});
    TypeParam read;
    ASSERT_TRUE(read.deserialize(container));
    EXPECT_EQ(read, original);
}
