/*
 * Tests ui::FontLibrary as a store of fonts by name. getFont returns a copy, addFont keeps the
 * first font registered under a name, and setFontHeight changes only the height. For an unknown
 * name, each call prints "not found font..." to stdout, and getFont gives a default juce::Font.
 */
#include "ui/FontLibrary.h"

#include <gtest/gtest.h>

TEST(FontLibrary, GivesACopyOfTheRegisteredFont)
{
    ui::FontLibrary fonts;
    fonts.addFont("Title", juce::Font("Arial", 18.0f, juce::Font::bold));

    auto copy = fonts.getFont("Title");
    EXPECT_EQ(copy.getTypefaceName(), "Arial");
    EXPECT_FLOAT_EQ(copy.getHeight(), 18.0f);
    EXPECT_TRUE(copy.isBold());

    // Changing the copy must leave the stored height at 18.
    copy.setHeight(40.0f);
    EXPECT_FLOAT_EQ(fonts.getFont("Title").getHeight(), 18.0f);
}

TEST(FontLibrary, KeepsTheFirstFontOfAName)
{
    ui::FontLibrary fonts;
    fonts.addFont("Title", juce::Font("Arial", 18.0f, juce::Font::plain));
    // A second add under the same name is ignored, not merged.
    fonts.addFont("Title", juce::Font("Osaka", 9.0f, juce::Font::plain));
    EXPECT_EQ(fonts.getFont("Title").getTypefaceName(), "Arial");
    EXPECT_FLOAT_EQ(fonts.getFont("Title").getHeight(), 18.0f);
}

TEST(FontLibrary, ChangesTheHeightOfARegisteredFontOnly)
{
    ui::FontLibrary fonts;
    fonts.addFont("List", juce::Font("Arial", 13.0f, juce::Font::plain));
    fonts.setFontHeight("List", 21.0f);
    EXPECT_FLOAT_EQ(fonts.getFont("List").getHeight(), 21.0f);
    EXPECT_EQ(fonts.getFont("List").getTypefaceName(), "Arial");
}

TEST(FontLibrary, ReportsAnUnknownNameOncePerRequest)
{
    ui::FontLibrary fonts;
    // Captures stdout so the three calls can be checked to print exactly three lines.
    testing::internal::CaptureStdout();
    const auto font = fonts.getFont("Missing");
    fonts.getFont("Missing");
    fonts.setFontHeight("Missing", 30.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "not found font...\nnot found font...\nnot found font...\n");

    // The font returned for the missing name matches a default-constructed font in typeface and
    // height.
    EXPECT_EQ(font.getTypefaceName(), juce::Font().getTypefaceName());
    EXPECT_FLOAT_EQ(font.getHeight(), juce::Font().getHeight());
}
