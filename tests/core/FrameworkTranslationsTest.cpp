/*
 * Checks the Japanese and English framework translations through JUCE's process-wide
 * LocalisedStrings mapping. For English no mapping is installed and text passes through unchanged.
 * For Japanese the test checks the mapping's language name, its country code and its count of
 * eleven entries, and checks that each listed word translates. Every fixture clears the global
 * mapping on tear-down, so one test's language cannot leak into the next.
 */
#include "app/p40716/text/FrameworkTranslations.h"

#include <gtest/gtest.h>

using p40716_application::UiLanguage;

class FrameworkTranslations : public testing::Test
{
protected:
    // Clearing before each test as well as after it keeps a mapping left by any earlier test from
    // reaching the English check.
    void SetUp() override { juce::LocalisedStrings::setCurrentMappings(nullptr); }
    void TearDown() override { juce::LocalisedStrings::setCurrentMappings(nullptr); }
};

TEST_F(FrameworkTranslations, InstallsNothingForEnglish)
{
    p40716_application::installFrameworkTranslations(UiLanguage::english);
    EXPECT_EQ(juce::LocalisedStrings::getCurrentMappings(), nullptr);
    EXPECT_EQ(juce::translate("Cancel"), "Cancel");
}

TEST_F(FrameworkTranslations, InstallsTheJapaneseMapping)
{
    p40716_application::installFrameworkTranslations(UiLanguage::japanese);
    const auto* mappings = juce::LocalisedStrings::getCurrentMappings();
    ASSERT_NE(mappings, nullptr);
    EXPECT_EQ(mappings->getLanguageName(), "Japanese");
    EXPECT_EQ(mappings->getCountryCodes(), juce::StringArray("ja"));
    // Eleven is the number of rows in the parameterised suite below, so a new translation changes
    // both this count and that list.
    EXPECT_EQ(mappings->getMappings().size(), 11);
}

struct Translation
{
    const char* english;
    const char* japanese;
};

// Prints only the English word, so a failing case is named by the word being translated.
void PrintTo(const Translation& row, std::ostream* out)
{
    *out << "\"" << row.english << "\"";
}

class JapaneseFrameworkText : public testing::TestWithParam<Translation>
{
protected:
    void SetUp() override { p40716_application::installFrameworkTranslations(UiLanguage::japanese); }
    void TearDown() override { juce::LocalisedStrings::setCurrentMappings(nullptr); }
};

TEST_P(JapaneseFrameworkText, IsTranslated)
{
    // fromUTF8 is needed because the Japanese literals are UTF-8 bytes, which JUCE's plain const
    // char* constructor does not read as UTF-8.
    EXPECT_EQ(juce::translate(GetParam().english), juce::String::fromUTF8(GetParam().japanese));
}

INSTANTIATE_TEST_SUITE_P(Entries, JapaneseFrameworkText,
                         testing::Values(Translation{"Cut", "カット"}, Translation{"Copy", "コピー"},
                                         Translation{"Paste", "ペースト"}, Translation{"Delete", "クリア"},
                                         Translation{"Select All", "すべてを選択"},
                                         Translation{"Undo", "元に戻す"}, Translation{"Redo", "やり直す"},
                                         Translation{"OK", "OK"}, Translation{"Cancel", "キャンセル"},
                                         Translation{"Yes", "はい"}, Translation{"No", "いいえ"}));
