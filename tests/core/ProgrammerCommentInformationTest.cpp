/*
 * Runs one set of typed tests over the three kinds of information that hold a programmer and a
 * comment. Each kind writes an XML root of its own with Programmer and Comment children, and reads
 * only a root of its own kind. The RootName specialisations supply the root tag each kind is
 * expected to write. InformationKindName turns that tag into the test name.
 */
#include "data/p40716/ProgramInformation.h"
#include "data/p40716/TuneInformation.h"

#include <gtest/gtest.h>

using p40716_data::ProgramInformation;
using p40716_data::TuneOctInformation;
using p40716_data::TuneScaleInformation;

namespace
{
// Left undefined on purpose so that using a kind without a specialisation fails to compile.
template <typename Information>
struct RootName;

template <>
struct RootName<ProgramInformation>
{
    static constexpr const char* value = "quarvel_ProgramInformation";
};

template <>
struct RootName<TuneScaleInformation>
{
    static constexpr const char* value = "quarvel_TuneScaleInformation";
};

template <>
struct RootName<TuneOctInformation>
{
    static constexpr const char* value = "quarvel_TuneOctInformation";
};

// Sets the programmer before the comment. Both setters are plain, so the order makes no difference
// to equality checks.
template <typename Information>
Information makeInformation(const juce::String& programmer, const juce::String& comment)
{
    Information information;
    information.setProgrammer(programmer);
    information.setComment(comment);
    return information;
}

std::unique_ptr<juce::XmlElement> parseInformation(const char* text)
{
    return juce::parseXML(juce::String(text));
}
} // namespace

template <typename Information>
class ProgrammerCommentInformationTest : public testing::Test
{
};

using InformationKinds = testing::Types<ProgramInformation, TuneScaleInformation, TuneOctInformation>;
// GoogleTest calls GetName for each type in the list. The integer index is ignored because each
// root tag already tells the kinds apart.
struct InformationKindName
{
    template <typename Information>
    static std::string GetName(int)
    {
        return RootName<Information>::value;
    }
};
TYPED_TEST_SUITE(ProgrammerCommentInformationTest, InformationKinds, InformationKindName);

// Assigning a filled value and then calling `clear` must give an object equal to a default-built
// one, not just two empty texts.
TYPED_TEST(ProgrammerCommentInformationTest, StartsEmptyAndClearsToEmpty)
{
    TypeParam information;
    EXPECT_TRUE(information.getProgrammer().isEmpty());
    EXPECT_TRUE(information.getComment().isEmpty());

    information = makeInformation<TypeParam>("A", "B");
    information.clear();
    EXPECT_EQ(information, TypeParam());
}

// The texts contain an ampersand, angle brackets and quotes. Reading them back through
// getAllSubText shows that they are escaped when written and unescaped when read.
TYPED_TEST(ProgrammerCommentInformationTest, WritesTheRootWithProgrammerThenComment)
{
    const auto xml = makeInformation<TypeParam>("Ann & Bo", "<loud> \"pad\"").createXml();

    EXPECT_EQ(xml->getTagName(), RootName<TypeParam>::value);
    ASSERT_EQ(xml->getNumChildElements(), 2);
    EXPECT_EQ(xml->getChildElement(0)->getTagName(), "Programmer");
    EXPECT_EQ(xml->getChildElement(0)->getAllSubText(), "Ann & Bo");
    EXPECT_EQ(xml->getChildElement(1)->getTagName(), "Comment");
    EXPECT_EQ(xml->getChildElement(1)->getAllSubText(), "<loud> \"pad\"");
}

// Even default, empty texts give both child elements, so a reader always finds both.
TYPED_TEST(ProgrammerCommentInformationTest, EmptyTextsAreStillWrittenAsChildren)
{
    const auto xml = TypeParam().createXml();
    EXPECT_NE(xml->getChildByName("Programmer"), nullptr);
    EXPECT_NE(xml->getChildByName("Comment"), nullptr);
}

TYPED_TEST(ProgrammerCommentInformationTest, ReadsBackWhatItWrote)
{
    const auto written = makeInformation<TypeParam>(juce::String::fromUTF8("J\xC3\xBCrgen"), "two\nlines");
    const auto text = written.createXml()->toString();

    TypeParam read;
    const auto parsed = juce::parseXML(text);
    ASSERT_NE(parsed, nullptr);
    ASSERT_TRUE(read.readXml(*parsed));
    EXPECT_EQ(read, written);
}

// The root and child names are written in other letter cases, and the read must still accept them
// and take both texts.
TYPED_TEST(ProgrammerCommentInformationTest, ReadingIgnoresLetterCaseOfNames)
{
    const auto root = juce::String(RootName<TypeParam>::value).toUpperCase();
    const auto xml =
        juce::parseXML("<" + root + "><programmer>P</programmer><COMMENT>C</COMMENT></" + root + ">");

    TypeParam information;
    ASSERT_TRUE(information.readXml(*xml));
    EXPECT_EQ(information, makeInformation<TypeParam>("P", "C"));
}

// The unknown Other element is skipped. Since no Programmer child is present, the earlier
// programmer text stays while the comment is replaced.
TYPED_TEST(ProgrammerCommentInformationTest, AMissingChildLeavesItsTextAndUnknownChildrenAreIgnored)
{
    const auto root = juce::String(RootName<TypeParam>::value);
    const auto xml = juce::parseXML("<" + root + "><Other>x</Other><Comment>new</Comment></" + root + ">");

    auto information = makeInformation<TypeParam>("kept", "old");
    ASSERT_TRUE(information.readXml(*xml));
    EXPECT_EQ(information, makeInformation<TypeParam>("kept", "new"));
}

// A root with another name makes readXml return false, and neither text changes even though a
// Programmer child is present.
TYPED_TEST(ProgrammerCommentInformationTest, AnotherRootIsRefusedAndChangesNothing)
{
    const auto xml =
        parseInformation("<quarvel_PresetInformation><Programmer>x</Programmer></quarvel_PresetInformation>");

    auto information = makeInformation<TypeParam>("kept", "kept too");
    EXPECT_FALSE(information.readXml(*xml));
    EXPECT_EQ(information, makeInformation<TypeParam>("kept", "kept too"));
}

// Each kind writes its own root, and a different kind must refuse that XML, so the three root tags
// must stay distinct.
TEST(ProgrammerCommentInformation, EachKindRefusesTheRootsOfTheOthers)
{
    const auto programXml = ProgramInformation().createXml();
    const auto scaleXml = TuneScaleInformation().createXml();
    const auto octaveXml = TuneOctInformation().createXml();

    TuneScaleInformation scale;
    TuneOctInformation octave;
    ProgramInformation program;
    EXPECT_FALSE(scale.readXml(*programXml));
    EXPECT_FALSE(scale.readXml(*octaveXml));
    EXPECT_FALSE(octave.readXml(*scaleXml));
    EXPECT_FALSE(program.readXml(*octaveXml));
}
