/*
 * Tests the fixed-size program image: its initial bytes, how the 12-byte name field and the
 * scale-set byte are read and written, and how blocks of the wrong length are fitted. The helpers
 * reach into the raw image: they copy the image out, patch it, and set it back. Each check can
 * then compare the accessor results against exact bytes. Name, scale-set and tuning-index checks
 * run as parameterised tables, and each row names its own case through PrintTo. Programmer and
 * comment texts travel beside the image, so the tests check separately that `initialize` and
 * copying treat them differently.
 */
#include "data/p40716/ProgramData.h"
#include "data/p40716/ProgramName.h"
#include "data/p40716/ProgramTuning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using p40716_data::ProgramData;
using p40716_data::ProgramInformation;

namespace
{
// Builds the expected initial image from a 48-byte literal head, 48 bytes of 0xFF and the four
// characters "SEQD". That makes 100 bytes, and the rest of the 448 is filled with zeros.
std::vector<juce::uint8> expectedInitialImage()
{
    std::vector<juce::uint8> image = {
        0x50, 0x52, 0x4F, 0x47, 0x49, 0x6E, 0x69, 0x74, 0x20, 0x50, 0x72, 0x6F, 0x67, 0x72, 0x61, 0x6D,
        0x80, 0x00, 0x80, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x00, 0x90, 0x90,
        0x00, 0x33, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x38, 0x22, 0x00, 0x66, 0x00, 0xFF,
    };
    image.insert(image.end(), 48, 0xFF);
    for (char c : std::string("SEQD"))
        image.push_back(static_cast<juce::uint8>(c));
    image.resize(448, 0x00);
    return image;
}

// Goes through getImage/setImage so that only the bytes from nameOffset onward change. The tables
// always pass 12 bytes, which fill exactly nameLength.
void setNameBytes(ProgramData& program, const std::vector<juce::uint8>& bytes)
{
    auto image = program.getImage();
    std::copy(bytes.begin(), bytes.end(), image.begin() + ProgramData::nameOffset);
    program.setImage(image);
}

// Returns all nameLength raw bytes, with any zeros and non-ASCII bytes kept, so writing can be
// checked below the level of getName.
std::string nameBytes(const ProgramData& program)
{
    const auto* start = program.getImage().data() + ProgramData::nameOffset;
    return std::string(reinterpret_cast<const char*>(start), ProgramData::nameLength);
}

// Byte i is (i * 7 + seed) cut to 8 bits. For example, i = 40 with seed 3 gives 283, which is
// stored as 27, so different seeds give images that differ from the initial one and from each
// other.
ProgramData::Image patternedImage(int seed)
{
    ProgramData::Image image;
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8>(i * 7 + static_cast<size_t>(seed));
    return image;
}
} // namespace

// The initial image is compared one offset at a time so that a failure reports the exact byte. The
// name and scale set are also checked through their accessors.
TEST(ProgramData, StartsAsTheInitialProgramByteForByte)
{
    const ProgramData program;
    const auto expected = expectedInitialImage();
    const auto& image = program.getImage();
    ASSERT_EQ(image.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(image[i], expected[i]) << "offset " << i;

    EXPECT_EQ(program.getName(), "Init Program");
    EXPECT_EQ(program.getScaleSet(), 0);
    EXPECT_TRUE(program.getInformation().getProgrammer().isEmpty());
    EXPECT_TRUE(program.getInformation().getComment().isEmpty());
}

// `initialize` puts the initial image back even after the image was overwritten with a pattern,
// yet the programmer and comment set earlier stay equal to what was stored.
TEST(ProgramData, InitializeRestoresTheImageButKeepsTheTexts)
{
    ProgramData program;
    ProgramInformation information;
    information.setProgrammer("Ann");
    information.setComment("warm pad");
    program.setInformation(information);
    program.setImage(patternedImage(3));

    program.initialize();

    EXPECT_EQ(program.getImage(), ProgramData::getInitialImage());
    EXPECT_EQ(program.getInformation(), information);
}

struct StoredName
{
    std::vector<juce::uint8> bytes;
    const char* expectedName;
};

void PrintTo(const StoredName& row, std::ostream* out)
{
    *out << "stored as \"" << row.expectedName << "\"";
}

class ProgramNameReading : public testing::TestWithParam<StoredName>
{
};

// Each row writes 12 raw name bytes and expects getName to stop at the first zero byte or byte of
// 0x80 and above. Trailing blanks are kept.
TEST_P(ProgramNameReading, ReadsUpToTheFirstZeroOrNonAsciiByte)
{
    ProgramData program;
    setNameBytes(program, GetParam().bytes);
    EXPECT_EQ(program.getName(), juce::String(GetParam().expectedName));
}

// The rows cover the main cases: a 0xC3 at index 2 cuts the name to "Gr", 0x80 in the first byte
// gives an empty name, and a zero at index 2 gives "AB". When 0xFF follows "BassLine 2", only the
// ten bytes before it are read.
INSTANTIATE_TEST_SUITE_P(
    StoredNames, ProgramNameReading,
    testing::Values(StoredName{{'T', 'w', 'e', 'l', 'v', 'e', 'L', 'e', 't', 't', 'e', 'r'}, "TwelveLetter"},
                    StoredName{{'B', 'r', 'a', 's', 's', 0, 0, 0, 0, 0, 0, 0}, "Brass"},
                    StoredName{{'P', 'a', 'd', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "Pad         "},
                    StoredName{{'G', 'r', 0xC3, 'b', 'e', 'r', 'L', 'e', 'a', 'd', ' ', ' '}, "Gr"},
                    StoredName{{0x80, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, ""},
                    StoredName{{'A', 'B', 0, 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "AB"},
                    StoredName{{'B', 'a', 's', 's', 'L', 'i', 'n', 'e', ' ', '2', 0xFF, 'x'}, "BassLine 2"}));

struct NameToStore
{
    const char* utf8Text;
    const char* expectedBytes; // the 12 stored bytes
};

void PrintTo(const NameToStore& row, std::ostream* out)
{
    *out << "\"" << row.utf8Text << "\"";
}

class ProgramNameWriting : public testing::TestWithParam<NameToStore>
{
};

// The text is written as UTF-8, cut to 12 bytes and padded with blanks. The comparison covers all
// 12 stored bytes, so missing padding would fail.
TEST_P(ProgramNameWriting, StoresTwelveBytesPaddedWithBlanks)
{
    ProgramData program;
    program.setName(juce::String::fromUTF8(GetParam().utf8Text));
    EXPECT_EQ(nameBytes(program), std::string(GetParam().expectedBytes, ProgramData::nameLength));
}

// A 24-letter name keeps its first 12 letters, and an empty name becomes 12 blanks. The last row
// cuts the final two-byte character after its lead byte, leaving 0xC3 as byte 12.
INSTANTIATE_TEST_SUITE_P(NamesToStore, ProgramNameWriting,
                         testing::Values(NameToStore{"Brass", "Brass       "},
                                         NameToStore{"", "            "},
                                         NameToStore{"TwelveLetter", "TwelveLetter"},
                                         NameToStore{"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKL"},
                                         NameToStore{"Gr\xC3\xBC\xC3\x9F"
                                                     "e",
                                                     "Gr\xC3\xBC\xC3\x9F"
                                                     "e     "},
                                         NameToStore{"12345678901\xC3\xBC", "12345678901\xC3"}));

// A name ended by zero bytes reads back as "Brass". Writing that back pads it with blanks, so a
// second read returns the blanks as well.
TEST(ProgramData, AFiveLetterNameReadBackIsStoredAgainWithBlanks)
{
    ProgramData program;
    setNameBytes(program, {'B', 'r', 'a', 's', 's', 0, 0, 0, 0, 0, 0, 0});

    program.setName(program.getName());

    EXPECT_EQ(nameBytes(program), "Brass       ");
    EXPECT_EQ(program.getName(), "Brass       ");
}

// The lead byte 0xC3 left at the end is not ASCII, so reading stops before it and returns only the
// eleven digits.
TEST(ProgramData, ANameCutInsideAMultiByteCharacterReadsUpToThatCharacter)
{
    ProgramData program;
    program.setName(juce::String::fromUTF8("12345678901\xC3\xBC"));
    EXPECT_EQ(program.getName(), "12345678901");
}

// Compares every offset outside nameOffset .. nameOffset + nameLength - 1 against a patterned
// image, so setName must touch only the name field.
TEST(ProgramData, SettingTheNameLeavesTheRestOfTheImage)
{
    ProgramData program;
    program.setImage(patternedImage(1));
    const auto before = program.getImage();

    program.setName("New");

    const auto& after = program.getImage();
    for (int i = 0; i < ProgramData::imageSize; ++i)
    {
        if (i < ProgramData::nameOffset || i >= ProgramData::nameOffset + ProgramData::nameLength)
        {
            EXPECT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << "offset " << i;
        }
    }
}

struct ScaleSetIndex
{
    int scaleSet;
    int tuningIndex;
};

void PrintTo(const ScaleSetIndex& row, std::ostream* out)
{
    *out << "scale set " << row.scaleSet;
}

class ProgramTuningIndex : public testing::TestWithParam<ScaleSetIndex>
{
};

// Writes the scale set, checks it landed at scaleSetOffset, and checks how it maps to a tuning
// index.
TEST_P(ProgramTuningIndex, FollowsTheScaleSetByte)
{
    ProgramData program;
    program.setScaleSet(static_cast<juce::uint8>(GetParam().scaleSet));
    EXPECT_EQ(program.getImage()[ProgramData::scaleSetOffset], GetParam().scaleSet);
    EXPECT_EQ(program.getProgramTuningIndex(), GetParam().tuningIndex);
}

// Scale sets 0 to 19 map to the same index, and 128 to 139 map to 20 to 31 (130 gives 22). Every
// other value, such as 20, 127, 140 or 255, maps to 0.
INSTANTIATE_TEST_SUITE_P(ScaleSets, ProgramTuningIndex,
                         testing::Values(ScaleSetIndex{0, 0}, ScaleSetIndex{13, 13}, ScaleSetIndex{19, 19},
                                         ScaleSetIndex{20, 0}, ScaleSetIndex{100, 0}, ScaleSetIndex{127, 0},
                                         ScaleSetIndex{128, 20}, ScaleSetIndex{130, 22},
                                         ScaleSetIndex{133, 25}, ScaleSetIndex{134, 26},
                                         ScaleSetIndex{139, 31}, ScaleSetIndex{140, 0},
                                         ScaleSetIndex{255, 0}));

// Going the other way, an index below 20 is stored as itself and a higher index is stored as index
// + 108. For example, 27 gives 135, which reads back as 27.
TEST(ProgramData, TuningIndexWritesBackTheScaleSetItCameFrom)
{
    ProgramData program;
    for (int index = 0; index < ProgramData::numTuningIndexes; ++index)
    {
        program.setProgramTuningIndex(index);
        EXPECT_EQ(program.getScaleSet(), index < 20 ? index : index + 108);
        EXPECT_EQ(program.getProgramTuningIndex(), index);
    }
}

// Indexes 32 and -1 fall outside 0 to numTuningIndexes - 1, and the scale set 130 written earlier
// must survive both.
TEST(ProgramData, TuningIndexOutsideTheDialogsRangeChangesNothing)
{
    ProgramData program;
    program.setScaleSet(130);
    program.setProgramTuningIndex(32);
    program.setProgramTuningIndex(-1);
    EXPECT_EQ(program.getScaleSet(), 130);
}

// A 5-byte block fills the first five offsets and zeros the rest. A block four bytes too long
// keeps only imageSize bytes, and an empty block gives an all-zero image.
TEST(ProgramData, ShortBlockIsCompletedWithZeroBytesAndLongBlockIsCut)
{
    ProgramData program;
    const juce::uint8 head[] = {1, 2, 3, 4, 5};
    program.setImage(juce::MemoryBlock(head, sizeof(head)));
    for (int i = 0; i < ProgramData::imageSize; ++i)
        EXPECT_EQ(program.getImage()[static_cast<size_t>(i)], i < 5 ? head[i] : 0) << "offset " << i;

    const auto image = patternedImage(9);
    juce::MemoryBlock longer(image.data(), image.size());
    longer.append("tail", 4);
    program.setImage(longer);
    EXPECT_EQ(program.getImage(), image);

    program.setImage(juce::MemoryBlock());
    EXPECT_EQ(program.getImage(), ProgramData::Image{});
}

// The copy constructor and `assign` both carry the image and the texts. Changing only the comment
// afterwards makes the two programs unequal, so the texts count in `==`.
TEST(ProgramData, CopyAndAssignTakeImageAndInformation)
{
    ProgramData source;
    source.setImage(patternedImage(5));
    ProgramInformation information;
    information.setProgrammer("Bo");
    information.setComment("Line one\nLine two");
    source.setInformation(information);

    const ProgramData copy(source);
    EXPECT_EQ(copy, source);

    ProgramData target;
    target.assign(source);
    EXPECT_EQ(target, source);

    information.setComment("other");
    target.setInformation(information);
    EXPECT_NE(target, source);
}

// The name is cut to 12 bytes when it is stored, not when ProgramName is made. Tuning 27 becomes
// scale set 135, and `clear` resets the name to empty and the tuning to index 0.
TEST(ProgramValueClasses, CarryATypedNameAndADialogTuningToTheProgram)
{
    p40716_data::ProgramName name("A name typed much too long");
    p40716_data::ProgramTuning tuning(27);
    const auto copiedName = name;
    const auto copiedTuning = tuning;

    ProgramData program;
    program.setName(copiedName.getText());
    program.setProgramTuningIndex(copiedTuning.getIndex());

    EXPECT_EQ(program.getName(), "A name typed");
    EXPECT_EQ(program.getScaleSet(), 135);
    EXPECT_EQ(p40716_data::ProgramTuning(program.getProgramTuningIndex()).getIndex(), 27);

    name.clear();
    tuning.clear();
    EXPECT_TRUE(name.getText().isEmpty());
    EXPECT_EQ(tuning.getIndex(), 0);
}
