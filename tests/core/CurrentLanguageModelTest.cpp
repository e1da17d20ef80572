#include "app/p40716/text/CurrentLanguageModel.h"

#include <gtest/gtest.h>

using p40716_application::CurrentLanguageModel;
using p40716_application::UiLanguage;

struct LocaleCase
{
    const char* localeLanguage;
    UiLanguage expected;
    const char* expectedCode;
};

class LanguageDetection : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(LanguageDetection, ChoosesJapaneseOnlyForAJapaneseLocale)
{
    CurrentLanguageModel model;
    model.detectLanguage(GetParam().localeLanguage);
    EXPECT_EQ(model.getLanguage(), GetParam().expected);
    EXPECT_EQ(model.getLanguageCode(), GetParam().expectedCode);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageDetection,
                         testing::Values(LocaleCase{"ja", UiLanguage::japanese, "ja"},
                                         LocaleCase{"ja-JP", UiLanguage::japanese, "ja"},
                                         LocaleCase{"ja_JP.UTF-8", UiLanguage::japanese, "ja"},
                                         LocaleCase{"Japanese", UiLanguage::japanese, "ja"},
                                         LocaleCase{"en", UiLanguage::english, "en"},
                                         LocaleCase{"en-US", UiLanguage::english, "en"},
                                         LocaleCase{"jav", UiLanguage::english, "en"},
                                         LocaleCase{"fr", UiLanguage::english, "en"},
                                         LocaleCase{"", UiLanguage::english, "en"}));

TEST(CurrentLanguageModel, StartsInEnglishWithoutAFont)
{
    const CurrentLanguageModel model;
    EXPECT_EQ(model.getLanguage(), UiLanguage::english);
    EXPECT_TRUE(model.getDefaultFontName().isEmpty());
}

struct FontCase
{
    const char* localeLanguage;
    std::vector<const char*> installedFamilies;
    const char* expected;
};

class DefaultFontChoice : public testing::TestWithParam<FontCase>
{
};

TEST_P(DefaultFontChoice, PrefersTheFirstInstalledJapaneseFamilyForJapanese)
{
    CurrentLanguageModel model;
    model.detectLanguage(GetParam().localeLanguage);
    juce::StringArray installed;
    for (const auto* family : GetParam().installedFamilies)
        installed.add(family);

    EXPECT_EQ(model.chooseDefaultFontName("System Sans", installed), GetParam().expected);
    EXPECT_EQ(model.getDefaultFontName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DefaultFontChoice,
    testing::Values(
        FontCase{"en", {"Hiragino Maru Gothic ProN", "Osaka"}, "System Sans"},
        FontCase{"ja", {}, "System Sans"}, FontCase{"ja", {"DejaVu Sans", "IPAGothic"}, "System Sans"},
        FontCase{"ja",
                 {"Osaka", "Hiragino Kaku Gothic Pro", "Hiragino Maru Gothic ProN"},
                 "Hiragino Maru Gothic ProN"},
        FontCase{"ja", {"Hiragino Kaku Gothic ProN", "Hiragino Maru Gothic Pro"}, "Hiragino Maru Gothic Pro"},
        FontCase{"ja", {"Hiragino Kaku Gothic Pro", "osaka"}, "Osaka"},
        FontCase{
            "ja", {"Hiragino Kaku Gothic Pro", "Hiragino Kaku Gothic ProN"}, "Hiragino Kaku Gothic ProN"},
        FontCase{"ja", {"Hiragino Kaku Gothic Pro"}, "Hiragino Kaku Gothic Pro"},
        // Families whose names contain a dot are not considered.
        FontCase{"ja", {"Osaka.", "Hiragino Kaku Gothic Pro"}, "Hiragino Kaku Gothic Pro"}));
