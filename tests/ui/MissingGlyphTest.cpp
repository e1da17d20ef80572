/*
 * Draws every character of the English and Japanese text tables, one at a time, in each of
 * seventeen named fonts. A case fails when a character leaves the image empty or draws the same
 * pixels as a code point no font has. charactersOf reads a table into a map of distinct
 * characters, drawn renders one character into a fresh image, and sameImage compares two images
 * pixel by pixel. The parameter list pairs both languages with every font, and the UI language for
 * the case is set before its font is fetched.
 */
#include "ScopedUiLanguage.h"
#include "TuningEditorTesting.h"
#include "ui/FontLibrary.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

// Every text of the localized tables is drawn, in the language of its table, in each font the
// program registers: not one of its characters may come out as the font's missing-glyph box or as
// nothing at all (the framework draws a missing character as the font's glyph 0, or leaves it out).
namespace
{
using p40716_application::UiLanguage;

// One test case: the table's language, which is also the UI language set while the font is
// fetched, and a font name the font library knows.
struct GlyphCase
{
    UiLanguage language;
    const char* fontName;
};

// Lets googletest print a case readably in failure output; any language other than Japanese prints
// as English.
void PrintTo(const GlyphCase& row, std::ostream* out)
{
    *out << (row.language == UiLanguage::japanese ? "Japanese" : "English") << ", font " << row.fontName;
}

// Builds the test name suffix from the font name followed by the language's name, so each font and
// language pair gets its own name.
std::string caseName(const testing::TestParamInfo<GlyphCase>& info)
{
    return std::string(info.param.fontName) + testsupport::nameOf(info.param.language);
}

juce::File sourceTable(UiLanguage language)
{
    // The tables sit two levels above the test data folder under resources/text, one file per
    // language, chosen by the ja or en suffix.
    return juce::File(QRVL_TEST_DATA_DIR)
        .getChildFile(juce::String("../../resources/text/LocalizableStrings_") +
                      (language == UiLanguage::japanese ? "ja" : "en") + ".xml");
}

// Each character of the table's texts once, with the key of a text it appears in.
std::map<juce::juce_wchar, juce::String> charactersOf(UiLanguage language)
{
    // Keyed by character, so a character used in many texts is drawn only once; emplace keeps the
    // key of the first text it was found in and ignores later ones.
    std::map<juce::juce_wchar, juce::String> characters;
    const auto table = juce::parseXML(sourceTable(language));
    // An unreadable table gives an empty map, which the size assertion in the test rejects instead
    // of passing with nothing checked.
    if (table == nullptr)
        return characters;
    for (auto* entry : table->getChildIterator())
    {
        const auto text = entry->getStringAttribute("Text");
        // Walks the text one code point at a time until its terminator.
        for (auto pointer = text.getCharPointer(); !pointer.isEmpty(); ++pointer)
            characters.emplace(*pointer, entry->getTagName());
    }
    return characters;
}

bool drawsNothingOnPurpose(juce::juce_wchar character)
{
    // Whitespace and control characters leave no ink, so an empty image for them is not a failure
    // and they are skipped.
    return juce::CharacterFunctions::isWhitespace(character) || character == 0x3000 || character < 0x20;
}

juce::Image drawn(const juce::Font& font, juce::juce_wchar character)
{
    // Each character gets a new cleared 48 by 48 image, so nothing left from another character can
    // make two images match; the 28-pixel text starts 8 pixels in with its baseline 36 pixels
    // down.
    juce::Image image(juce::Image::ARGB, 48, 48, true);
    juce::Graphics g(image);
    g.setColour(juce::Colours::black);
    g.setFont(font.withHeight(28.0f));
    g.drawSingleLineText(juce::String::charToString(character), 8, 36);
    return image;
}

bool sameImage(const juce::Image& a, const juce::Image& b)
{
    // Both images come from drawn, so both are 48 by 48; the loop returns false at the first
    // differing pixel.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

} // namespace

class NoMissingGlyph : public testing::TestWithParam<GlyphCase>
{
};

TEST_P(NoMissingGlyph, EveryCharacterOfTheTableIsDrawnInTheFontChosenForIt)
{
    // The UI language is set before the font is fetched and stays set for the whole case.
    testsupport::ScopedUiLanguage language(GetParam().language);
    const auto font = ui::FontLibrary::getInstance()->getFont(GetParam().fontName);

    // A character no font has: what the font draws for a missing glyph.
    const auto missing = drawn(font, 0x10fffd);
    const auto characters = charactersOf(GetParam().language);
    // More than 40 distinct characters must be found, which also catches a missing or nearly empty
    // table.
    ASSERT_GT(characters.size(), 40u);

    int checked = 0;
    for (const auto& [character, key] : characters)
    {
        if (drawsNothingOnPurpose(character))
            continue;
        const auto image = drawn(font, character);
        // Fails when nothing was drawn or the glyph matches the missing-glyph image; the message
        // names the code point, for example U+0041 for A, the text key and the typeface.
        EXPECT_FALSE(!testsupport::hasVisiblePixels(image) || sameImage(image, missing))
            << "U+" << juce::String::toHexString((int)character).paddedLeft('0', 4) << " of " << key << " in "
            << font.getTypefacePtr()->getName();
        ++checked;
    }
    // At least one character must have been drawn, so a table made only of skipped characters
    // cannot pass.
    EXPECT_GT(checked, 0);
}

namespace
{
// Pairs both languages with each of the 17 fonts, giving 34 cases, all English cases first.
std::vector<GlyphCase> everyFontInEveryLanguage()
{
    const char* const fonts[] = {"DefaultFont",
                                 "DefaultBoldFont",
                                 "PopupMenuxLookAndFeel",
                                 "MidiCommunicationDialogStatus",
                                 "MidiCommunicationDialogDetail",
                                 "ProgramListName",
                                 "ProgramListVco1Wave",
                                 "ProgramListVco2Wave",
                                 "ProgramListSliderAssign",
                                 "ProgramListScaleSet",
                                 "PresetListItemPresetData",
                                 "PresetListItemProgram",
                                 "HeaderModeButton",
                                 "HeaderProgDisplay",
                                 "TabBarButton",
                                 "UserScaleButton",
                                 "TuningSliderCent"};
    std::vector<GlyphCase> cases;
    for (auto language : {UiLanguage::english, UiLanguage::japanese})
        for (const auto* font : fonts)
            cases.push_back({language, font});
    return cases;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(FontsAndLanguages, NoMissingGlyph, testing::ValuesIn(everyFontInEveryLanguage()),
                         caseName);
