/*
 * Tests PresetInformation and PresetData. PresetInformation is the header record of a preset: six
 * texts plus version and numOfProg. createXml writes it as eight child elements in a fixed order.
 * readXml accepts only its own root tag, in any letter case, and updates just the children it
 * finds. parseDecimal reads leading digits, clamped to the int range. PresetData holds 100
 * programs plus one spare that answers any out-of-range index; copies, assign and equality ignore
 * the spare.
 */
#include "data/p40716/PresetData.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using p40716_data::PresetData;
using p40716_data::PresetInformation;
using p40716_data::ProgramData;

namespace
{
// Every field differs from its default, including a negative version and 80 programs, so a compare
// catches any field that was not copied, read or cleared.
PresetInformation sampleInformation()
{
    PresetInformation information;
    information.dataID = "Factory Preset";
    information.name = "Factory Preset";
    information.author = "VALTOR";
    information.copyright = "(c) VALTOR";
    information.date = "2016/11/09";
    information.prefix = "F";
    information.version = -3;
    information.numOfProg = 80;
    return information;
}

std::unique_ptr<juce::XmlElement> parse(const juce::String& text)
{
    return juce::parseXML(text);
}
} // namespace

TEST(PresetInformation, StartsAndClearsToEmptyTextsVersionZeroAndAHundredPrograms)
{
    PresetInformation information;
    EXPECT_TRUE(information.dataID.isEmpty());
    EXPECT_TRUE(information.name.isEmpty());
    EXPECT_TRUE(information.author.isEmpty());
    EXPECT_TRUE(information.copyright.isEmpty());
    EXPECT_TRUE(information.date.isEmpty());
    EXPECT_TRUE(information.prefix.isEmpty());
    EXPECT_EQ(information.version, 0);
    EXPECT_EQ(information.numOfProg, 100);

    information = sampleInformation();
    // clear must bring back exactly what the constructor gives.
    information.clear();
    EXPECT_EQ(information, PresetInformation());
}

TEST(PresetInformation, WritesEightChildrenInOrderEvenWhenEmpty)
{
    auto information = sampleInformation();
    // The empty prefix checks that an empty field is still written, as an element with empty text.
    information.prefix.clear();
    const auto xml = information.createXml();

    EXPECT_EQ(xml->getTagName(), "quarvel_Preset");
    const char* names[] = {"DataID", "Name", "Author", "Version", "NumOfProg", "Date", "Prefix", "Copyright"};
    const char* texts[] = {"Factory Preset", "Factory Preset", "VALTOR", "-3", "80", "2016/11/09", "",
                           "(c) VALTOR"};
    ASSERT_EQ(xml->getNumChildElements(), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(xml->getChildElement(i)->getTagName(), names[i]);
        EXPECT_EQ(xml->getChildElement(i)->getAllSubText(), texts[i]);
    }
}

TEST(PresetInformation, ReadsBackIntoAClearedRecordTheSameEightValues)
{
    const auto written = sampleInformation();
    // Converting to text and parsing again tests the real serialized form, not just the in-memory
    // element.
    const auto xml = parse(written.createXml()->toString());

    PresetInformation read;
    ASSERT_TRUE(read.readXml(*xml));
    EXPECT_EQ(read, written);
}

TEST(PresetInformation, LetterCaseOfTheRootDoesNotMatter)
{
    PresetInformation read;
    ASSERT_TRUE(
        read.readXml(*parse("<QUARVEL_preset><name>N</name><numofprog>12</numofprog></QUARVEL_preset>")));
    EXPECT_EQ(read.name, "N");
    EXPECT_EQ(read.numOfProg, 12);
}

TEST(PresetInformation, AnotherRootIsRefusedAndChangesNothing)
{
    auto information = sampleInformation();
    // A different root makes readXml return false before any field is touched.
    EXPECT_FALSE(information.readXml(*parse("<quarvel_ProgramInformation><Name>x</Name>"
                                            "</quarvel_ProgramInformation>")));
    EXPECT_EQ(information, sampleInformation());
}

TEST(PresetInformation, MissingNumOfProgBecomesAHundredOtherMissingFieldsStay)
{
    auto information = sampleInformation();
    ASSERT_TRUE(
        information.readXml(*parse("<quarvel_Preset><Name>New</Name><Unknown>1</Unknown></quarvel_Preset>")));

    auto expected = sampleInformation();
    expected.name = "New";
    expected.numOfProg = 100;
    EXPECT_EQ(information, expected);
}

struct DecimalText
{
    const char* text;
    int value;
};

void PrintTo(const DecimalText& row, std::ostream* out)
{
    *out << "\"" << row.text << "\"";
}

class PresetDecimal : public testing::TestWithParam<DecimalText>
{
};

TEST_P(PresetDecimal, ReadsLeadingDigits)
{
    EXPECT_EQ(PresetInformation::parseDecimal(GetParam().text), GetParam().value);

    PresetInformation information;
    // Both numeric children go through the same parsing as parseDecimal. With the "" row, an empty
    // NumOfProg element reads 0, not 100, so an empty element counts as present.
    const auto xml = parse(juce::String("<quarvel_Preset><Version>") + GetParam().text +
                           "</Version><NumOfProg>" + GetParam().text + "</NumOfProg></quarvel_Preset>");
    ASSERT_TRUE(information.readXml(*xml));
    EXPECT_EQ(information.version, GetParam().value);
    EXPECT_EQ(information.numOfProg, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PresetDecimal,
    testing::Values(DecimalText{"80", 80}, DecimalText{"12abc", 12}, DecimalText{"abc", 0},
                    DecimalText{"", 0}, DecimalText{"  -7", -7}, DecimalText{"+5x", 5}, DecimalText{"3 4", 3},
                    DecimalText{"-", 0}, DecimalText{"2147483647", std::numeric_limits<int>::max()},
                    DecimalText{"99999999999999999999", std::numeric_limits<int>::max()},
                    DecimalText{"-2147483648", std::numeric_limits<int>::min()},
                    DecimalText{"-99999999999999999999", std::numeric_limits<int>::min()}));

TEST(PresetData, StartsWithAHundredInitialProgramsAndANewInformation)
{
    const PresetData preset;
    for (int i = 0; i < PresetData::numPrograms; ++i)
        EXPECT_EQ(preset.program(i), ProgramData());
    EXPECT_EQ(preset.getInformation(), PresetInformation());
    // A default program is named "Init Program".
    EXPECT_EQ(preset.program(0).getName(), "Init Program");
}

TEST(PresetData, ProgramIndexOutsideTheHundredPrintsAndYieldsTheSpare)
{
    PresetData preset;
    const PresetData untouched;

    // An out-of-range index prints an error line to stdout, which is captured here to check it.
    testing::internal::CaptureStdout();
    // The non-const program(100) returns the writable spare. setName pads the name with spaces to
    // 12 characters.
    preset.program(100).setName("Spare");
    // The const overload with -1 returns the same spare, which still holds the name set through
    // index 100.
    const auto& spare = std::as_const(preset).program(-1);
    const auto printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(printed, "Preset Program Number Error: 100\nPreset Program Number Error: -1\n");
    EXPECT_EQ(spare.getName(), "Spare       ");
    // The 100 real programs and the information are untouched, so equality with a fresh preset
    // holds.
    EXPECT_EQ(preset, untouched);
}

TEST(PresetData, CopiesTakeProgramsAndInformationButNotTheSpare)
{
    PresetData source;
    source.getInformation() = sampleInformation();
    source.program(99).setName("Hundredth");
    auto information = source.program(99).getInformation();
    information.setComment("kept");
    source.program(99).setInformation(information);

    testing::internal::CaptureStdout();
    // Naming the source's spare checks below that neither the copy constructor nor assign carries
    // it over.
    source.program(100).setName("Spare");

    const PresetData copy(source);
    PresetData assigned;
    assigned.assign(source);

    EXPECT_EQ(copy, source);
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(copy.program(100).getName(), "Init Program");
    EXPECT_EQ(assigned.program(100).getName(), "Init Program");
    // Ends the capture begun above; the printed error lines are discarded.
    testing::internal::GetCapturedStdout();
}

TEST(PresetData, InitializeResetsImagesKeepsProgramTextsAndClearsTheInformation)
{
    PresetData preset;
    preset.getInformation() = sampleInformation();
    preset.program(7).setName("Changed");
    auto information = preset.program(7).getInformation();
    information.setProgrammer("stays");
    preset.program(7).setInformation(information);

    preset.initialize();

    EXPECT_EQ(preset.program(7).getImage(), ProgramData::getInitialImage());
    // initialize resets the image, but the program's information record keeps the programmer text.
    EXPECT_EQ(preset.program(7).getInformation().getProgrammer(), "stays");
    EXPECT_EQ(preset.getInformation(), PresetInformation());
}
