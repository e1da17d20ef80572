/*
 * Renders the look-and-feel classes into offscreen images and checks their fonts, sizes and
 * colours. The checks cover the menu fonts per language, the fixed menu title width, menu bar and
 * popup colours, program list header and scroll bar drawing, the combo box font following the font
 * library, the tab caption colour and the single tooltip window. Fonts come from the shared font
 * library singleton, so tests that draw text register the English fonts first. Drawing goes
 * through one helper that starts from a transparent image, so untouched pixels read as alpha 0.
 */
#include "app/p40716/text/CurrentLanguageModel.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/StartupFonts.h"
#include "ui/p40716/lookandfeel/DefaultLookAndFeel.h"
#include "ui/p40716/lookandfeel/ProgramListItemComboBoxLookAndFeel.h"
#include "ui/p40716/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/p40716/lookandfeel/TabBarButtonComponentLookAndFeel.h"
#include "ui/p40716/lookandfeel/TooltipWindowManager.h"

#include <gtest/gtest.h>

using p40716_ui::DefaultLookAndFeel;
using p40716_ui::ProgramListLookAndFeel;

namespace
{
// The language is process-wide; every test that changes it puts English back.
struct ScopedLanguage
{
    explicit ScopedLanguage(const char* localeLanguage)
    {
        p40716_application::CurrentLanguageModel::getInstance()->detectLanguage(localeLanguage);
    }
    ~ScopedLanguage() { p40716_application::CurrentLanguageModel::getInstance()->detectLanguage("en"); }
};

// Several tests call this, so every test that draws text has the named fonts whatever the run
// order.
void registerFonts()
{
    p40716_ui::registerNamedFonts(p40716_application::UiLanguage::english, *ui::FontLibrary::getInstance());
}

// The image starts cleared, so any pixel the drawing misses stays fully transparent.
juce::Image render(int width, int height, const std::function<void(juce::Graphics&)>& draw)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    draw(g);
    return image;
}

// The expected menu font heights for one locale, and whether the popup font must be the library's
// named font.
struct MenuFontCase
{
    const char* localeLanguage;
    int menuBarFontHeight;
    int menuBarItemFontHeight;
    bool popupMenuFromLibrary;
};

std::ostream& operator<<(std::ostream& stream, const MenuFontCase& c)
{
    return stream << c.localeLanguage;
}
} // namespace

class MenuFontsByLanguage : public testing::TestWithParam<MenuFontCase>
{
};

TEST_P(MenuFontsByLanguage, AreTheSameSizeInEveryLanguage)
{
    registerFonts();
    std::unique_ptr<DefaultLookAndFeel> lookAndFeel;
    {
        // The look and feel is made while the locale is active, and the scope ends before any
        // check, so English is back during the reads.
        ScopedLanguage language(GetParam().localeLanguage);
        lookAndFeel = std::make_unique<DefaultLookAndFeel>();
    }
    // Read once: changing the language afterwards changes nothing.
    juce::MenuBarComponent menuBar;
    EXPECT_EQ(lookAndFeel->getMenuBarFontHeight(), GetParam().menuBarFontHeight);
    EXPECT_EQ(lookAndFeel->getMenuBarItemFontHeight(), GetParam().menuBarItemFontHeight);
    // The font handed to the menu bar must have the same height as the reported menu bar font
    // height.
    EXPECT_FLOAT_EQ(lookAndFeel->getMenuBarFont(menuBar, 0, "File").getHeight(),
                    (float)GetParam().menuBarFontHeight);

    const auto popupFont = lookAndFeel->getPopupMenuFont();
    // When the case asks for it, the popup font must equal the named library font; otherwise only
    // its height is compared with the menu bar height.
    if (GetParam().popupMenuFromLibrary)
        EXPECT_EQ(popupFont, ui::FontLibrary::getInstance()->getFont("PopupMenuxLookAndFeel"));
    else
        EXPECT_FLOAT_EQ(popupFont.getHeight(), (float)GetParam().menuBarFontHeight);
}

// English and Japanese both expect 14 for the bar, 13 for bar items, and the library popup font.
INSTANTIATE_TEST_SUITE_P(Languages, MenuFontsByLanguage,
                         testing::Values(MenuFontCase{"en", 14, 13, true}, MenuFontCase{"ja", 14, 13, true}));

TEST(DefaultLookAndFeel, GivesEveryMenuBarTitleTheSameWidth)
{
    DefaultLookAndFeel lookAndFeel;
    juce::MenuBarComponent menuBar;
    // The width is 100 whatever the index or the length of the title.
    EXPECT_EQ(lookAndFeel.getMenuBarItemWidth(menuBar, 0, "File"), 100);
    EXPECT_EQ(lookAndFeel.getMenuBarItemWidth(menuBar, 3, "A much longer menu title"), 100);
}

TEST(DefaultLookAndFeel, DrawsAnOpenMenuTitleDarkRedAndAClosedOneOnTheBar)
{
    DefaultLookAndFeel lookAndFeel;
    juce::MenuBarComponent menuBar;
    const auto open = render(100, 20,
                             [&](juce::Graphics& g) {
                                 // Arguments: not hovered, menu open, mouse not over the bar.
                                 lookAndFeel.drawMenuBarItem(g, 100, 20, 0, "", false, true, false, menuBar);
                             });
    // The centre of an open title is filled dark red.
    EXPECT_EQ(open.getPixelAt(50, 10), juce::Colour(0xff440404));

    const auto bar = render(
        100, 20, [&](juce::Graphics& g) { lookAndFeel.drawMenuBarBackground(g, 100, 20, false, menuBar); });
    // A closed bar is light grey.
    EXPECT_EQ(bar.getPixelAt(50, 5), juce::Colour(0xffd3d3d3));
}

TEST(DefaultLookAndFeel, HighlightsAMenuItemDarkRedWithWhiteText)
{
    registerFonts();
    DefaultLookAndFeel lookAndFeel;
    const juce::Rectangle<int> area(0, 0, 200, 24);
    const auto highlighted =
        render(200, 24,
               [&](juce::Graphics& g)
               {
                   // Arguments: not a separator, active, highlighted, not ticked, no submenu. The
                   // wide letters make the text cross the scan row.
                   lookAndFeel.drawPopupMenuItem(g, area, false, true, true, false, false, "WWWWWWWW", {},
                                                 nullptr, nullptr);
               });
    EXPECT_EQ(highlighted.getPixelAt(190, 2), juce::Colour(0xff440404));
    EXPECT_EQ(highlighted.getPixelAt(0, 0).getAlpha(), 0); // one pixel stays clear around it

    bool anyWhite = false;
    // Scans the middle row for any bright pixel, which only the white text gives over dark red.
    for (int x = 30; x < 150; ++x)
        anyWhite = anyWhite || highlighted.getPixelAt(x, 12).getBrightness() > 0.9f;
    EXPECT_TRUE(anyWhite);

    const auto background =
        render(50, 50, [&](juce::Graphics& g) { lookAndFeel.drawPopupMenuBackground(g, 50, 50); });
    // The popup background is painted part-transparent, with alpha 0x99.
    EXPECT_EQ(background.getPixelAt(25, 25).getAlpha(), 0x99);
}

TEST(ProgramListLookAndFeel, DrawsADarkHeaderWithWhiteColumnNames)
{
    ProgramListLookAndFeel lookAndFeel;
    juce::TableHeaderComponent header;
    const auto background =
        render(100, 28, [&](juce::Graphics& g) { lookAndFeel.drawTableHeaderBackground(g, header); });
    // The header background is dark grey in the middle.
    EXPECT_EQ(background.getPixelAt(50, 14), juce::Colour(0xff3f3f3f));

    // Draws column 1, titled "NAME", at 100 x 28, neither hovered nor pressed.
    const auto column =
        render(100, 28,
               [&](juce::Graphics& g)
               { lookAndFeel.drawTableHeaderColumn(g, header, "NAME", 1, 100, 28, false, false, 0); });
    bool anyWhite = false;
    // Looks for exactly white pixels in the area the title covers.
    for (int x = 4; x < 60; ++x)
        for (int y = 7; y < 21; ++y)
            anyWhite = anyWhite || column.getPixelAt(x, y) == juce::Colours::white;
    EXPECT_TRUE(anyWhite);
}

TEST(ProgramListLookAndFeel, DrawsScrollButtonsAsTrianglesThatDarkenOrLightenWhenPressed)
{
    ProgramListLookAndFeel lookAndFeel;
    juce::ScrollBar bar(true);
    // Direction 0 on a vertical bar, not hovered; the second render differs only in being pressed.
    const auto up = render(20, 20,
                           [&](juce::Graphics& g)
                           { lookAndFeel.drawScrollbarButton(g, bar, 20, 20, 0, true, false, false); });
    const auto pressed = render(20, 20,
                                [&](juce::Graphics& g)
                                { lookAndFeel.drawScrollbarButton(g, bar, 20, 20, 0, true, false, true); });
    EXPECT_EQ(up.getPixelAt(10, 11), juce::Colour(0xff444444));
    // The pressed colour is the normal colour moved by contrasting(0.2f), which darkens or
    // lightens it depending on how bright it is.
    EXPECT_EQ(pressed.getPixelAt(10, 11), juce::Colour(0xff444444).contrasting(0.2f));
    // The tip points up: the top corners stay clear.
    EXPECT_EQ(up.getPixelAt(2, 2).getAlpha(), 0);
}

TEST(ProgramListLookAndFeel, FillsTheScrollBarDarkAndTheThumbGrey)
{
    ProgramListLookAndFeel lookAndFeel;
    juce::ScrollBar bar(true);
    // A vertical bar of 16 x 200 with the thumb spanning 50 to 110, neither hovered nor pressed.
    const auto drawn =
        render(16, 200,
               [&](juce::Graphics& g)
               { lookAndFeel.drawScrollbar(g, bar, 0, 0, 16, 200, true, 50, 60, false, false); });
    // (0, 0) lies on the track and (5, 80) inside the thumb span.
    EXPECT_EQ(drawn.getPixelAt(0, 0), juce::Colour(0xff222222));
    EXPECT_EQ(drawn.getPixelAt(5, 80), juce::Colour(0xff666666));
}

TEST(ProgramListItemComboBoxLookAndFeel, FollowsTheListFontSize)
{
    registerFonts();
    ProgramListItemComboBoxLookAndFeel lookAndFeel;
    juce::ComboBox box;
    auto& fonts = *ui::FontLibrary::getInstance();
    // Keeps the height from the shared library so it can be restored for later tests.
    const auto before = fonts.getFont("ProgramListScaleSet").getHeight();

    // A row height of 40 gives the list fonts 0.6 of it.
    fonts.setFontHeight("ProgramListScaleSet", 24.0f);
    // The look and feel was made before the height changed, so it must read the font from the
    // library when asked.
    EXPECT_FLOAT_EQ(lookAndFeel.getComboBoxFont(box).getHeight(), 24.0f);
    fonts.setFontHeight("ProgramListScaleSet", before);
}

TEST(TabBarButtonComponentLookAndFeel, WritesTheCaptionInTheTabColourOverTheTab)
{
    registerFonts();
    TabBarButtonComponentLookAndFeel lookAndFeel;
    juce::TabbedButtonBar bar(juce::TabbedButtonBar::TabsAtTop);
    bar.setBounds(0, 0, 400, 30);
    bar.addTab("PROGRAM LIST", juce::Colour(0xffd3d3d3), 0);
    // The text colour is set on both the bar and the button, so whichever one the drawing reads
    // gives red.
    bar.setColour(juce::TabbedButtonBar::tabTextColourId, juce::Colours::red);
    auto* button = bar.getTabButton(0);
    button->setColour(juce::TabbedButtonBar::tabTextColourId, juce::Colours::red);
    // Drawn as hovered and not pressed.
    const auto drawn =
        render(button->getWidth(), button->getHeight(),
               [&](juce::Graphics& g) { lookAndFeel.drawTabButtonText(*button, g, true, false); });
    int redPixels = 0;
    for (int x = 0; x < drawn.getWidth(); ++x)
        for (int y = 0; y < drawn.getHeight(); ++y)
            redPixels += drawn.getPixelAt(x, y) == juce::Colours::red ? 1 : 0;
    // More than 10 exactly red pixels means the caption was drawn in the text colour that was set.
    EXPECT_GT(redPixels, 10);
}

TEST(TooltipWindowManager, KeepsOneTooltipWindowUntilDeleted)
{
    auto& manager = *p40716_ui::TooltipWindowManager::getInstance();
    // The manager is a singleton, so the window it holds outlives this test unless it is deleted.
    manager.createTooltipWindow();
    auto* first = manager.getTooltipWindow();
    ASSERT_NE(first, nullptr);
    // A second create keeps the existing window instead of making another.
    manager.createTooltipWindow();
    EXPECT_EQ(manager.getTooltipWindow(), first);
    manager.deleteTooltipWindow();
    EXPECT_EQ(manager.getTooltipWindow(), nullptr);
}
