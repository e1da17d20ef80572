/*
 * Checks the English and Japanese string tables shipped as XML resources, and the CVTRResource
 * lookup that serves them. The table tests parse the source files directly and compare their keys,
 * order and filled-in texts. The CVTRResource tests check that the embedded tables give back the
 * same texts. They also pin down the lookup rules: keys and the Text attribute match regardless of
 * letter case, the first match wins, and a missing key, text or table gives an empty string.
 * localizedText is checked to go through the single shared instance.
 */
#include "app/text/LocalizedText.h"
#include "app/text/CVTRResource.h"

#include <gtest/gtest.h>

namespace
{
// QRVL_TEST_DATA_DIR comes from the build, and the tables are found relative to it, e.g.
// LocalizableStrings_en.xml for "en".
juce::File sourceTable(const juce::String& languageCode)
{
    return juce::File(QRVL_TEST_DATA_DIR)
        .getChildFile("../../resources/text/LocalizableStrings_" + languageCode + ".xml");
}

// juce::parseXML returns nullptr for a missing or malformed file, which the tests check with
// ASSERT_NE before dereferencing.
std::unique_ptr<juce::XmlElement> parseSourceTable(const juce::String& languageCode)
{
    return juce::parseXML(sourceTable(languageCode));
}

// Keeps the tag names in document order, so comparing two of these arrays also compares the order
// of the keys.
juce::StringArray keysOf(const juce::XmlElement& table)
{
    juce::StringArray keys;
    for (auto* entry : table.getChildIterator())
        keys.add(entry->getTagName());
    return keys;
}

std::unique_ptr<juce::XmlElement> parse(const char* xml)
{
    return juce::parseXML(juce::String(xml));
}
} // namespace

TEST(LocalizedTextTables, BothLanguagesHoldTheSameUniqueKeysInTheSameOrder)
{
    const auto english = parseSourceTable("en");
    const auto japanese = parseSourceTable("ja");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);

    const auto englishKeys = keysOf(*english);
    auto uniqueKeys = englishKeys;
    // Passing true removes duplicates regardless of case, so keys differing only in case count as
    // duplicates. This matters because CVTRResource looks keys up regardless of case.
    uniqueKeys.removeDuplicates(true);
    EXPECT_EQ(uniqueKeys.size(), englishKeys.size());
    EXPECT_EQ(keysOf(*japanese), englishKeys);
    EXPECT_EQ(english->getStringAttribute("Language"), "en");
    EXPECT_EQ(japanese->getStringAttribute("Language"), "ja");
}

// Only checks that a text is empty in both languages or filled in both, not what the Japanese text
// says.
TEST(LocalizedTextTables, JapaneseTranslatesEveryTextThatEnglishHas)
{
    const auto english = parseSourceTable("en");
    const auto japanese = parseSourceTable("ja");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);

    for (auto* entry : english->getChildIterator())
    {
        const auto* translated = japanese->getChildByName(entry->getTagName());
        ASSERT_NE(translated, nullptr) << entry->getTagName();
        EXPECT_EQ(translated->getStringAttribute("Text").isEmpty(),
                  entry->getStringAttribute("Text").isEmpty())
            << entry->getTagName();
    }
}

class EmbeddedTable : public testing::TestWithParam<const char*>
{
};

// Every key in the shipped file must come back from the embedded table with the identical text.
// This catches an embedded copy that has drifted from the source file.
TEST_P(EmbeddedTable, AnswersEveryKeyWithTheTextOfTheShippedFile)
{
    const auto source = parseSourceTable(GetParam());
    ASSERT_NE(source, nullptr);
    const CVTRResource resource{juce::String(GetParam())};

    for (auto* entry : source->getChildIterator())
        EXPECT_EQ(resource.getText(entry->getTagName()), entry->getStringAttribute("Text"))
            << entry->getTagName();
}

INSTANTIATE_TEST_SUITE_P(Languages, EmbeddedTable, testing::Values("en", "ja"));

struct EnglishText
{
    const char* key;
    const char* text;
};

// Makes gtest print the key instead of raw struct bytes when a row fails.
void PrintTo(const EnglishText& row, std::ostream* out)
{
    *out << row.key;
}

class EnglishTable : public testing::TestWithParam<EnglishText>
{
};

TEST_P(EnglishTable, HoldsTheTextOfTheKey)
{
    const CVTRResource english{juce::String("en")};
    // The expected text is read as UTF-8, so rows may hold non-ASCII text.
    EXPECT_EQ(english.getText(GetParam().key), juce::String::fromUTF8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnglishTable,
    testing::Values(EnglishText{"CommonApplicationName", "quarvel Sound Librarian"},
                    EnglishText{"CommonWindowTitleModified", "*"}, EnglishText{"MenuCategoryMidi", "quarvel"},
                    EnglishText{"FileSaveTuneScaleTitle", "Save scale Tuning File"},
                    EnglishText{"ReadErrorInvalidType", "Invalid Type"},
                    EnglishText{"ReadErrorInvalidType1", "Invalid Type1"},
                    EnglishText{"ReadErrorInvalidType8", "Invalid Type8"},
                    EnglishText{"ReadErrorTuneScaleDataMissing", "The file does not have scale tuning data."},
                    EnglishText{"ReadErrorTuneOctDataMissing", "The file does not have octave tuning data."},
                    EnglishText{"ReadErrorScalaDataMissing", "The file does not have scala data."},
                    EnglishText{
                        "MidiCommunicationErrorTimeoutDetail",
                        "Please make sure of the MIDI port settings, and MIDI Filter SysEx setting of the "
                        "quarvel."},
                    EnglishText{"MidiCommunicationNoErrorDetail", ""},
                    EnglishText{"ProgramTuningDialogTitle", "Edit Tuning"}));

TEST(CVTRResource, FindsAKeySpelledWithOtherLetterCase)
{
    const CVTRResource english{juce::String("en")};
    EXPECT_EQ(english.getText("COMMONapplicationname"), "quarvel Sound Librarian");
}

TEST(CVTRResource, MatchesTheTextAttributeIgnoringLetterCase)
{
    // The attribute is spelled TEXT here, which shows that the attribute name is also matched
    // regardless of case.
    const CVTRResource resource(parse("<Strings><Greeting TEXT=\"Hello\"/></Strings>"));
    EXPECT_EQ(resource.getText("Greeting"), "Hello");
}

TEST(CVTRResource, AnswersEmptyForAnAbsentKeyAnEmptyTextAndAnElementWithoutText)
{
    const CVTRResource resource(parse("<Strings><Empty Text=\"\"/><Bare Other=\"x\"/></Strings>"));
    EXPECT_EQ(resource.getText("Empty"), "");
    EXPECT_EQ(resource.getText("Bare"), "");
    EXPECT_EQ(resource.getText("Absent"), "");
}

TEST(CVTRResource, TakesTheFirstElementOfAKey)
{
    // Key and KEY are the same key regardless of case, and the earlier element is the one
    // answered.
    const CVTRResource resource(parse("<Strings><Key Text=\"first\"/><KEY Text=\"second\"/></Strings>"));
    EXPECT_EQ(resource.getText("key"), "first");
}

TEST(CVTRResource, AnswersEmptyWithoutATable)
{
    // Neither an unknown language code nor XML that fails to parse, which gives a null table, is
    // an error: every lookup just answers empty.
    EXPECT_EQ(CVTRResource(juce::String("xx")).getText("CommonApplicationName"), "");
    EXPECT_EQ(CVTRResource(parse("<Strings><Broken")).getText("Broken"), "");
}

TEST(LocalizedText, AsksTheOneTextService)
{
    // The instance pointer is taken before localizedText is called and compared again afterwards,
    // which shows the calls do not replace the shared instance.
    const auto* first = CVTRResource::getInstance();
    EXPECT_EQ(localizedText("CommonErrorDialogTitle"), first->getText("CommonErrorDialogTitle"));
    EXPECT_EQ(localizedText("CommonErrorDialogTitle"), "Error");
    EXPECT_EQ(CVTRResource::getInstance(), first);
}
