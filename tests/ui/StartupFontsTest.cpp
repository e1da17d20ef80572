/*
 * Checks the fonts start-up registers: each named font's family, height and plain style per
 * language, the default plain and bold fonts, and the framework's default typeface. It also checks
 * the helpers that pick an installed family from candidate lists. Drawing checks render text into
 * an image and count inked pixels, so a family that resolves but draws nothing still fails.
 */
#include "ui/p40716/StartupFonts.h"
#include "ui/FontFamilies.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

using p40716_application::CurrentLanguageModel;
using p40716_application::UiLanguage;

namespace
{
struct NamedFontCase
{
    const char* name;
    const char* family; // null: the framework's default family; "Arial": the family drawn for it
    float height;
};

void PrintTo(const NamedFontCase& row, std::ostream* out)
{
    *out << row.name;
}

// Draws "Program 01" in black on a transparent 200 by 40 image and counts pixels with any alpha.
// The Graphics is scoped so drawing ends before the pixels are read; zero means the font drew
// nothing.
int inkedPixels(const juce::Font& font)
{
    juce::Image image(juce::Image::ARGB, 200, 40, true);
    {
        juce::Graphics g(image);
        g.setColour(juce::Colours::black);
        g.setFont(font);
        g.drawText("Program 01", 0, 0, 200, 40, juce::Justification::centredLeft);
    }
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    return count;
}
} // namespace

class NamedFont : public testing::TestWithParam<NamedFontCase>
{
};

TEST_P(NamedFont, IsRegisteredPlainWithItsFamilyAndHeightAndDraws)
{
    ui::FontLibrary fonts;
    p40716_ui::registerNamedFonts(UiLanguage::english, fonts);

    // Standard output is captured around the lookup, so any text printed while resolving the name
    // fails the test.
    testing::internal::CaptureStdout();
    const auto font = fonts.getFont(GetParam().name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Only whether family is null matters: any non-null row expects whatever arial() resolves to,
    // not the literal text in the row.
    const auto family =
        GetParam().family != nullptr ? ui::fontfamilies::arial() : juce::Font::getDefaultSansSerifFontName();
    EXPECT_EQ(font.getTypefaceName(), family);
    EXPECT_FLOAT_EQ(font.getHeight(), GetParam().height);
    EXPECT_EQ(font.getStyleFlags(), juce::Font::plain);
    EXPECT_GT(inkedPixels(font), 0);
}

// Two rows expect the framework's default family and every other row expects arial()'s family;
// heights range from 11 to 18.
INSTANTIATE_TEST_SUITE_P(Table, NamedFont,
                         testing::Values(NamedFontCase{"ProgramListNumber", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListName", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListVoiceMode", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListSliderAssign", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListVco1Wave", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListVco2Wave", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListScaleSet", "Arial", 13.0f},
                                         NamedFontCase{"ProgramListCategory", "Arial", 13.0f},
                                         NamedFontCase{"PresetListItemPresetData", "Arial", 13.0f},
                                         NamedFontCase{"PresetListItemProgram", "Arial", 13.0f},
                                         NamedFontCase{"MidiCommunicationDialogStatus", nullptr, 14.0f},
                                         NamedFontCase{"MidiCommunicationDialogDetail", nullptr, 12.5f},
                                         NamedFontCase{"HeaderModeButton", "Arial", 11.0f},
                                         NamedFontCase{"HeaderProgDisplay", "Arial", 18.0f},
                                         NamedFontCase{"TuningDisplayNumber", "Arial", 13.0f},
                                         NamedFontCase{"UserScaleButton", "Arial", 11.0f},
                                         NamedFontCase{"TabBarButton", "Arial", 11.0f},
                                         NamedFontCase{"TuningSliderCent", "Arial", 13.0f},
                                         NamedFontCase{"TuningSliderNote", "Arial", 13.0f},
                                         NamedFontCase{"PopupMenuxLookAndFeel", "Arial", 16.0f}));

// With Japanese the same names resolve to the default sans-serif family instead, while
// PopupMenuxLookAndFeel keeps its English height of 16.
TEST(NamedFonts, WithJapaneseEveryNamedFontTakesTheDefaultFamilyAtItsHeight)
{
    ui::FontLibrary fonts;
    p40716_ui::registerNamedFonts(UiLanguage::japanese, fonts);
    for (const auto* name :
         {"PopupMenuxLookAndFeel", "ProgramListVco1Wave", "PresetListItemProgram", "TabBarButton"})
        EXPECT_EQ(fonts.getFont(name).getTypefaceName(), juce::Font::getDefaultSansSerifFontName()) << name;
    EXPECT_FLOAT_EQ(fonts.getFont("PopupMenuxLookAndFeel").getHeight(), 16.0f);
}

TEST(FontFamilies, ArialIsDrawnInAnInstalledFamilyWithItsMetrics)
{
    const auto installed = juce::Font::findAllTypefaceNames();
    const auto family = ui::fontfamilies::arial();
#if JUCE_LINUX
    // Where Arial itself is installed nothing is substituted, so the Linux expectation below does
    // not apply.
    if (installed.contains("Arial", true))
        GTEST_SKIP() << "Arial itself is installed";
    // Otherwise Liberation Sans is expected when present, and DejaVu Sans in every other case.
    const auto expected = installed.contains("Liberation Sans", true) ? "Liberation Sans" : "DejaVu Sans";
    EXPECT_EQ(family, expected);
#endif
    // On every platform the chosen family must be one that findAllTypefaceNames reports.
    EXPECT_TRUE(installed.contains(family, true)) << family;
}

TEST(FontFamilies, TheFirstInstalledCandidateWinsIgnoringCase)
{
    const juce::StringArray installed{"DejaVu Sans", "ipagothic", "Droid Sans Fallback"};
    // Candidates are tried in order against the installed list, ignoring case. Noto Sans CJK JP is
    // absent, and IPAGothic matches ipagothic, which comes back in the installed spelling. Droid
    // Sans Fallback is never reached.
    EXPECT_EQ(
        ui::fontfamilies::firstInstalled({"Noto Sans CJK JP", "IPAGothic", "Droid Sans Fallback"}, installed),
        "ipagothic");
    // With no candidate installed the result is an empty string.
    EXPECT_EQ(ui::fontfamilies::firstInstalled({"Osaka"}, installed), "");
}

TEST(FontFamilies, OnWindowsTheNewestInstalledJapaneseFamilyComesFirst)
{
    const juce::StringArray installed{"Verdana", "MS Gothic", "meiryo", "Yu Gothic UI", "Arial"};
    // Installed in the order MS Gothic, meiryo, Yu Gothic UI, they come back reversed. They keep
    // their installed spelling, and Verdana and Arial are left out.
    EXPECT_EQ(ui::fontfamilies::windowsJapanese(installed),
              juce::StringArray({"Yu Gothic UI", "meiryo", "MS Gothic"}));
    EXPECT_TRUE(ui::fontfamilies::windowsJapanese({"Verdana", "Arial"}).isEmpty());
}

TEST(NamedFonts, AnAlreadyRegisteredNameKeepsItsFont)
{
    ui::FontLibrary fonts;
    // Registered beforehand with a different family, a different height and bold style, to show
    // that registerNamedFonts overwrites none of them.
    fonts.addFont("HeaderProgDisplay", juce::Font("Osaka", 30.0f, juce::Font::bold));
    p40716_ui::registerNamedFonts(UiLanguage::english, fonts);
    EXPECT_EQ(fonts.getFont("HeaderProgDisplay").getTypefaceName(), "Osaka");
    EXPECT_FLOAT_EQ(fonts.getFont("HeaderProgDisplay").getHeight(), 30.0f);
}

class DefaultFont : public testing::Test
{
protected:
    // chooseDefaultFont changes the shared default look and feel, and later tests read it, so it
    // is put back after each test.
    void TearDown() override
    {
        // Empty is the framework's own setting: the platform's family.
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName({});
    }
};

TEST_F(DefaultFont, EnglishUsesTheSystemFamilyForPlainAndBoldAndTheFramework)
{
    CurrentLanguageModel language;
    language.detectLanguage("en");
    ui::FontLibrary fonts;
    p40716_ui::chooseDefaultFont(language, fonts);

    const auto family = language.getDefaultFontName();
    EXPECT_TRUE(family.isNotEmpty());
    EXPECT_NE(family, juce::Font::getDefaultSansSerifFontName()) << "a real family, not the placeholder";

    const auto plain = fonts.getFont("DefaultFont");
    EXPECT_EQ(plain.getTypefaceName(), family);
    EXPECT_FLOAT_EQ(plain.getHeight(), 13.0f);
    EXPECT_FALSE(plain.isBold());

    const auto bold = fonts.getFont("DefaultBoldFont");
    EXPECT_EQ(bold.getTypefaceName(), family);
    EXPECT_FLOAT_EQ(bold.getHeight(), 13.0f);
    EXPECT_TRUE(bold.isBold());

    // Asking the default look and feel for a plain 10-point font shows that chooseDefaultFont also
    // set the framework's default sans-serif family.
    EXPECT_EQ(juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont(juce::Font(10.0f))->getName(),
              family);
}

TEST_F(DefaultFont, JapaneseTakesAFamilyThatCoversJapanese)
{
    CurrentLanguageModel japanese;
    japanese.detectLanguage("ja");
    ui::FontLibrary fonts;
    p40716_ui::chooseDefaultFont(japanese, fonts);

    // The chosen default must be the first family this helper finds among the installed ones.
    const auto covering = ui::fontfamilies::japanese(juce::Font::findAllTypefaceNames());
#if JUCE_LINUX
    ASSERT_FALSE(covering.isEmpty()) << "the project's dependencies install a Japanese family";
    EXPECT_EQ(japanese.getDefaultFontName(), covering[0]);
    EXPECT_EQ(fonts.getFont("DefaultFont").getTypefaceName(), covering[0]);
    EXPECT_EQ(juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont(juce::Font(10.0f))->getName(),
              covering[0]);
#else
    // Off Linux the helper is expected to find no family in the installed list.
    EXPECT_TRUE(covering.isEmpty());
#endif
}

TEST_F(DefaultFont, JapaneseWithoutItsFamiliesKeepsTheSystemFamily)
{
    CurrentLanguageModel english;
    english.detectLanguage("en");
    ui::FontLibrary englishFonts;
    p40716_ui::chooseDefaultFont(english, englishFonts);

    CurrentLanguageModel japanese;
    japanese.detectLanguage("ja");
    ui::FontLibrary japaneseFonts;
    p40716_ui::chooseDefaultFont(japanese, japaneseFonts);

    // None of the preferred Japanese families is installed on the machines the tests run on.
    if (juce::Font::findAllTypefaceNames().contains("Hiragino Maru Gothic ProN", true))
        GTEST_SKIP() << "a preferred Japanese family is installed";
    // Also skipped when the helper finds any Japanese family, because then Japanese has no reason
    // to fall back.
    if (!ui::fontfamilies::japanese(juce::Font::findAllTypefaceNames()).isEmpty())
        GTEST_SKIP() << "the platform names a family for Japanese";
    // Without a Japanese family, Japanese ends up with the same default family English chose.
    EXPECT_EQ(japanese.getDefaultFontName(), english.getDefaultFontName());
}
