/*
 * Exercises the language and default-font decisions of CurrentLanguageModel through table-driven
 * cases, plus two tests that read the real process environment. Each row struct holds the inputs
 * and expected result. Its PrintTo overload makes gtest name a failing row by its inputs instead
 * of dumping raw bytes. The font cases call detectLanguage before chooseDefaultFontName, because
 * the chosen family depends on the detected language. The environment tests set locale variables
 * through ScopedEnvironment for the test's scope, and they compare the C library's global locale
 * before and after detection.
 */
#include "app/p40716/text/CurrentLanguageModel.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>

using p40716_application::CurrentLanguageModel;
using p40716_application::UiLanguage;

// One row for language detection: the locale text handed to detectLanguage, and the language and
// code the model is expected to report.
struct LocaleCase
{
    const char* localeLanguage;
    UiLanguage expected;
    const char* expectedCode;
};

// gtest prints a failing row through this overload, so the failure names the locale text; an empty
// locale prints as a bare pair of quotes.
void PrintTo(const LocaleCase& row, std::ostream* out)
{
    *out << "locale \"" << row.localeLanguage << "\"";
}

class LanguageDetection : public testing::TestWithParam<LocaleCase>
{
};

// The table shows that detection needs a Japanese language name, not merely a "ja" prefix: "ja",
// "ja-JP", "ja_JP.UTF-8" and "Japanese" give Japanese, while "jav" starts with the same two
// letters yet gives English, as do other languages and the empty string.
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

// A freshly built model, before any detection or font choice, reports English and an empty default
// font name.
TEST(CurrentLanguageModel, StartsInEnglishWithoutAFont)
{
    const CurrentLanguageModel model;
    EXPECT_EQ(model.getLanguage(), UiLanguage::english);
    EXPECT_TRUE(model.getDefaultFontName().isEmpty());
}

// One row for the default-font choice: the locale, the families installed on the system, the
// family expected back, and the platform's ranked Japanese families, which default to empty so the
// first table can omit them.
struct FontCase
{
    const char* localeLanguage;
    std::vector<const char*> installedFamilies;
    const char* expected;
    // What the platform names for Japanese, best first.
    std::vector<const char*> platformJapaneseFamilies = {};
};

// Prints only the locale and the installed families; the platform list does not appear in the
// failure name.
void PrintTo(const FontCase& row, std::ostream* out)
{
    *out << "locale \"" << row.localeLanguage << "\", installed:";
    for (const auto* family : row.installedFamilies)
        *out << " \"" << family << "\"";
}

// Copies the C strings into a juce::StringArray in the same order, because the chooser takes
// StringArrays and the platform list is ranked by position.
juce::StringArray stringArrayOf(const std::vector<const char*>& texts)
{
    juce::StringArray array;
    for (const auto* text : texts)
        array.add(text);
    return array;
}

class DefaultFontChoice : public testing::TestWithParam<FontCase>
{
};

// Checks both the returned name and that the model keeps it, so getDefaultFontName afterwards
// equals the result; "System Sans" is the fallback passed in, returned for English locales and for
// lists with nothing usable.
TEST_P(DefaultFontChoice, PrefersTheFirstInstalledJapaneseFamilyForJapanese)
{
    CurrentLanguageModel model;
    model.detectLanguage(GetParam().localeLanguage);
    const auto installed = stringArrayOf(GetParam().installedFamilies);
    const auto platform = stringArrayOf(GetParam().platformJapaneseFamilies);

    EXPECT_EQ(model.chooseDefaultFontName("System Sans", installed, platform), GetParam().expected);
    EXPECT_EQ(model.getDefaultFontName(), GetParam().expected);
}

// Traced from the rows: with Osaka, Hiragino Kaku Gothic Pro and Hiragino Maru Gothic ProN
// installed, Maru Gothic ProN wins; with Kaku Gothic Pro and lower-case "osaka" installed, "Osaka"
// comes back capitalised, so matching ignores case but the returned spelling is the model's own;
// an unlisted family such as IPAGothic falls back to "System Sans".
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

// Where none of the preferred families is installed: the best the platform names for Japanese.
INSTANTIATE_TEST_SUITE_P(
    PlatformFamilies, DefaultFontChoice,
    testing::Values(FontCase{"ja", {"IPAGothic", "IPAPGothic"}, "IPAPGothic", {"IPAPGothic", "IPAGothic"}},
                    FontCase{"ja", {"Osaka", "IPAGothic"}, "Osaka", {"IPAGothic"}},
                    FontCase{"ja", {"DejaVu Sans"}, "System Sans", {}},
                    FontCase{"en", {"IPAGothic"}, "System Sans", {"IPAGothic"}}));

// One row for messagesLocale: the environment variables that exist, and the locale text expected
// back.
struct EnvironmentCase
{
    std::map<std::string, std::string> variables;
    const char* expected;
};

void PrintTo(const EnvironmentCase& row, std::ostream* out)
{
    *out << "environment:";
    for (const auto& [name, value] : row.variables)
        *out << " " << name << "=\"" << value << "\"";
}

class MessagesLocale : public testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(MessagesLocale, IsTheFirstSetOfLcAllLcMessagesAndLang)
{
    const auto& variables = GetParam().variables;
    // messagesLocale takes a lookup function instead of reading the real environment, so the
    // lambda answers from the row's map and returns an empty string for any name the map lacks.
    // The rows show the order LC_ALL, then LC_MESSAGES, then LANG; a variable set to an empty
    // string is passed over like an unset one, and no variables give an empty result.
    const auto locale = CurrentLanguageModel::messagesLocale(
        [&](const char* name)
        {
            const auto found = variables.find(name);
            return found == variables.end() ? juce::String() : juce::String(found->second);
        });
    EXPECT_EQ(locale, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, MessagesLocale,
    testing::Values(EnvironmentCase{{{"LANG", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
                    EnvironmentCase{{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
                    EnvironmentCase{
                        {{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "C"},
                    EnvironmentCase{{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}}, "ja_JP.UTF-8"},
                    EnvironmentCase{{}, ""}));

using testsupport::ScopedEnvironment;

TEST(CurrentLanguageModel, DetectingTheLanguageLeavesTheCLibraryInTheLocaleItWasIn)
{
    // No language for messages in the environment, so the platform's own query runs; it reads
    // the environment's locale (here a character type that every system has).
    ScopedEnvironment environment(
        {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}, {"LC_CTYPE", "C.UTF-8"}});
    // Querying with a null locale reads the global locale without changing it; detectLanguage must
    // leave the same value behind, so any locale switching during detection has to be undone.
    const std::string before = std::setlocale(LC_ALL, nullptr);

    CurrentLanguageModel model;
    model.detectLanguage();

    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    EXPECT_EQ(model.getLanguage(), UiLanguage::english);
}

// Only Linux builds check the detected language; on every platform the global C locale is expected
// to still be "C", the locale a program starts in until it calls setlocale.
TEST(CurrentLanguageModel, AJapaneseDesktopsEnvironmentChoosesJapanese)
{
    // The locale need not be generated on the machine: the environment names the language.
    ScopedEnvironment environment({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}});
    CurrentLanguageModel model;
    model.detectLanguage();
#if JUCE_LINUX
    EXPECT_EQ(model.getLanguage(), UiLanguage::japanese);
#endif
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
}
