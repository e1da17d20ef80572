/*
 * Checks the main application window and its placement helpers: the title follows the last saved
 * file and the edited mark, the first-start size comes from WindowPlacement::firstStartSize,
 * stored placement is read from and written back to the preferences, and the window never shrinks
 * below its smallest bounds. keepWithinVisibleArea and besideWindow are checked on their own
 * against fixed screen rectangles. The fixture gives each test preferences in a fresh temporary
 * folder and resets application state around it, since the status objects reached through
 * getInstance outlive a single test.
 */
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/command/MenuWindowCommands.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"
#include "ui/p40716/mainwindow/WindowPlacement.h"

#include <gtest/gtest.h>

namespace keys = p40716_preferences::keys;
using p40716_ui::WindowPlacement;

namespace
{
struct TitleCase
{
    const char* savedFile; // empty: untitled
    bool edited;
    const char* expectedTitle;
};

void PrintTo(const TitleCase& row, std::ostream* out)
{
    *out << "file \"" << row.savedFile << "\"" << (row.edited ? ", edited" : "");
}

class MainWindowFixture : public testing::Test
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    // Writes all four placement keys; a window built afterwards from the same preferences reads
    // them, so this must run before the MainAppWindow is made.
    void storePlacement(int x, int y, int width, int height)
    {
        preferences.setInt(keys::mainWindowPositionX, x);
        preferences.setInt(keys::mainWindowPositionY, y);
        preferences.setInt(keys::mainWindowWidth, width);
        preferences.setInt(keys::mainWindowHeight, height);
    }

    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
};
} // namespace

class MainWindowTitle : public MainWindowFixture, public testing::WithParamInterface<TitleCase>
{
};

TEST_P(MainWindowTitle, FollowsTheDocumentFileAndEditedMark)
{
    MainAppWindow window(preferences);
    // Only a non-empty name sets a saved file; an empty one leaves the status untouched, so the
    // title falls back to Untitled.
    if (*GetParam().savedFile != 0)
        application::LastSavedFileStatus::getInstance()->setFile(
            temporary.getFolder().getChildFile(GetParam().savedFile));
    if (GetParam().edited)
        application::DataEditStatus::getInstance()->setEdited();
    // The title is read only after pending messages are pumped, so any update that goes through
    // the message loop has arrived.
    testsupport::pumpMessages();

    EXPECT_EQ(window.getName(), GetParam().expectedTitle);
}

INSTANTIATE_TEST_SUITE_P(Documents, MainWindowTitle,
                         testing::Values(TitleCase{"", false, "quarvel Sound Librarian - Untitled"},
                                         TitleCase{"", true, "quarvel Sound Librarian - Untitled*"},
                                         TitleCase{"a.qrvllib", false, "quarvel Sound Librarian - a.qrvllib"},
                                         TitleCase{"My Sounds.qrvllib", true,
                                                   "quarvel Sound Librarian - My Sounds.qrvllib*"}));

TEST_F(MainWindowFixture, SavingAnEditedUntitledDocumentDropsTheMarkAndShowsTheFile)
{
    MainAppWindow window(preferences);
    application::DataEditStatus::getInstance()->setEdited();
    testsupport::pumpMessages();
    ASSERT_EQ(window.getName(), "quarvel Sound Librarian - Untitled*");

    application::LastSavedFileStatus::getInstance()->setFile(temporary.getFolder().getChildFile("a.qrvllib"));
    application::DataEditStatus::getInstance()->clearEdited();
    testsupport::pumpMessages();
    EXPECT_EQ(window.getName(), "quarvel Sound Librarian - a.qrvllib");
}

TEST_F(MainWindowFixture, FirstStartTakesTwoThirdsOfTheScreenCentredAndGrowsWithoutAnUpperLimit)
{
    MainAppWindow window(preferences);
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    // The expected size comes from the same function with the window's smallest bounds as the
    // lower limit, so this checks that the window uses it; the arithmetic itself is covered by
    // FirstStartSize.
    const auto expected = WindowPlacement::firstStartSize(screen, window.getSmallestBounds());
    EXPECT_EQ(window.getWidth(), expected.getWidth());
    EXPECT_EQ(window.getHeight(), expected.getHeight());
    EXPECT_GT(window.getWidth(), window.getSmallestBounds().getWidth())
        << "the test screen has room for more";
    EXPECT_EQ(window.getBounds().getCentre(), screen.getCentre());

    // 1400 pixels wide is kept as asked, so no upper limit cuts the window.
    window.setSize(1400, 900);
    EXPECT_EQ(window.getWidth(), 1400);
}

TEST_F(MainWindowFixture, TheFirstStartSizeIsRememberedForTheNextStart)
{
    juce::Rectangle<int> firstStart;
    {
        MainAppWindow window(preferences);
        firstStart = window.getBounds();
    }
    MainAppWindow window(preferences);
    EXPECT_EQ(window.getBounds(), firstStart);
}

struct ScreenCase
{
    const char* name;
    juce::Rectangle<int> screen;
    juce::Rectangle<int> expected;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstStartSize : public testing::TestWithParam<ScreenCase>
{
};

// The content needs 790 x 548 with the menu bar.
TEST_P(FirstStartSize, IsTwoThirdsOfTheScreenButNeverLessThanTheContent)
{
    EXPECT_EQ(WindowPlacement::firstStartSize(GetParam().screen, {0, 0, 790, 548}), GetParam().expected);
}

// Each expected size is two thirds of the user area with the fraction dropped, placed at 0,0
// whatever the screen's origin: 1600 x 1000 gives 1066 x 666. Two thirds of 1024 x 768 is 682 x
// 512, below the content, so the 790 x 548 minimum wins, as it does for an empty screen.
INSTANTIATE_TEST_SUITE_P(Screens, FirstStartSize,
                         testing::Values(ScreenCase{"laptop", {0, 0, 1600, 1000}, {0, 0, 1066, 666}},
                                         ScreenCase{
                                             "withPanelAndOffset", {1920, 30, 1920, 1050}, {0, 0, 1280, 700}},
                                         ScreenCase{"small", {0, 0, 1024, 768}, {0, 0, 790, 548}},
                                         ScreenCase{"uhd", {0, 0, 3840, 2160}, {0, 0, 2560, 1440}},
                                         ScreenCase{"none", {}, {0, 0, 790, 548}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A window that grows: never smaller than at first start, where every part of both pages
// shows, and larger than the old 1000-pixel limit.
TEST_F(MainWindowFixture, StoredPlacementIsRestoredAndWrittenBackOnClose)
{
    storePlacement(40, 30, 900, 600);
    {
        MainAppWindow window(preferences);
        EXPECT_EQ(window.getBounds(), juce::Rectangle<int>(40, 30, 900, 600));

        window.setBoundsConstrained({50, 60, 1300, 800});
        EXPECT_EQ(window.getBounds(), juce::Rectangle<int>(50, 60, 1300, 800));
        EXPECT_EQ(window.getRememberedBounds(), window.getBounds());
    }
    // The window is gone here, so these values were written on close; the default of -1 makes a
    // missing key fail.
    EXPECT_EQ(preferences.getInt(keys::mainWindowPositionX, -1), 50);
    EXPECT_EQ(preferences.getInt(keys::mainWindowPositionY, -1), 60);
    EXPECT_EQ(preferences.getInt(keys::mainWindowWidth, -1), 1300);
    EXPECT_EQ(preferences.getInt(keys::mainWindowHeight, -1), 800);
}

struct ShrinkCase
{
    const char* name;
    bool storedPosition;
};

class MainWindowShrinking : public MainWindowFixture, public testing::WithParamInterface<ShrinkCase>
{
};

TEST_P(MainWindowShrinking, StopsAtTheSmallestSize)
{
    if (GetParam().storedPosition)
        storePlacement(40, 30, 900, 600);
    MainAppWindow window(preferences);
    const auto firstStart = window.getSmallestBounds();
    EXPECT_EQ(firstStart.getWidth(), 790);

    // 300 x 200 lies below both dimensions of the smallest bounds; each is clamped to them,
    // whether or not a placement was stored.
    window.setBoundsConstrained({60, 50, 300, 200});
    EXPECT_EQ(window.getWidth(), firstStart.getWidth());
    EXPECT_EQ(window.getHeight(), firstStart.getHeight());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowShrinking,
                         testing::Values(ShrinkCase{"firstStart", false}, ShrinkCase{"storedPosition", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The menu bar sits inside the window here: the window's smallest size holds it and
// the whole 790 x 528 content, the MICROTUNING page's section strip and the status line
// included, shows below it.
TEST_F(MainWindowFixture, TheFirstStartShowsTheWholeContentBelowTheMenuBar)
{
    p40716_menu::MenuWindowCommands commands;
    // Installing the commands gives the window its menu bar; the local commands object is
    // uninstalled below before it goes out of scope.
    p40716_ui::MainWindowCommands::install(&commands);
    {
        MainAppWindow window(preferences);
        ASSERT_NE(window.getMenuBarComponent(), nullptr);
        EXPECT_GE(window.getContentComponent()->getWidth(), 790);
        EXPECT_GE(window.getContentComponent()->getHeight(), 528);
        // The smallest bounds add the menu bar's height to the 528-pixel content height.
        EXPECT_EQ(window.getSmallestBounds(), juce::Rectangle<int>(790, 528 + MainAppWindow::menuBarHeight));
    }
    p40716_ui::MainWindowCommands::install(nullptr);
}

TEST_F(MainWindowFixture, AStoredWidthOf50IsRaisedAndThenLimited)
{
    storePlacement(10, 10, 50, 400);
    MainAppWindow window(preferences);
    // A stored width of 50 comes up at 790 and the stored height of 400 at the smallest height, so
    // stored values never take the window below its smallest bounds.
    EXPECT_EQ(window.getWidth(), 790);
    EXPECT_EQ(window.getHeight(), window.getSmallestBounds().getHeight());
}

struct PlacementCase
{
    int x, y, width, height;
    bool centred;
    juce::Rectangle<int> bounds;
};

void PrintTo(const PlacementCase& row, std::ostream* out)
{
    *out << "stored " << row.x << ", " << row.y << ", " << row.width << " x " << row.height;
}

class StoredPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(StoredPlacement, ReadsTheFourValues)
{
    const auto& c = GetParam();
    const auto placement = WindowPlacement::fromStoredValues(c.x, c.y, c.width, c.height);
    EXPECT_EQ(placement.centred, c.centred);
    EXPECT_EQ(placement.bounds, c.bounds);
}

// A negative x or y marks the placement as centred and keeps only the stored size at 0,0; the last
// row shows a stored 50 x 20 raised to 100 x 100.
INSTANTIATE_TEST_SUITE_P(Values, StoredPlacement,
                         testing::Values(PlacementCase{-1, -1, 790, 500, true, {0, 0, 790, 500}},
                                         PlacementCase{-1, 20, 790, 500, true, {0, 0, 790, 500}},
                                         PlacementCase{20, -5, 790, 500, true, {0, 0, 790, 500}},
                                         PlacementCase{20, 30, 900, 700, false, {20, 30, 900, 700}},
                                         PlacementCase{0, 0, 50, 20, false, {0, 0, 100, 100}}));

TEST(VisibleArea, APositionOnAScreenThatIsGoneMovesOntoTheRemainingScreen)
{
    using Area = juce::Rectangle<int>;
    const juce::Array<Area> screens(Area(0, 0, 1920, 1080));
    // At x 2500 the window lies wholly right of the only 1920-wide screen and is pulled in until
    // its right edge meets the screen's: 1920 - 800 = 1120. A negative position moves to the
    // screen's top-left corner.
    EXPECT_EQ(p40716_ui::keepWithinVisibleArea({2500, 100, 800, 500}, screens),
              juce::Rectangle<int>(1120, 100, 800, 500));
    EXPECT_EQ(p40716_ui::keepWithinVisibleArea({-900, -50, 800, 500}, screens),
              juce::Rectangle<int>(0, 0, 800, 500));
}

TEST(VisibleArea, KeepsAWindowOnTheScreenShowingMostOfItAndShrinksItToFit)
{
    using Area = juce::Rectangle<int>;
    const juce::Array<Area> screens(Area(0, 0, 1920, 1080), Area(1920, 0, 1280, 1024));
    EXPECT_EQ(p40716_ui::keepWithinVisibleArea({2000, 50, 800, 500}, screens),
              juce::Rectangle<int>(2000, 50, 800, 500));
    // A 1400-pixel-tall window is cut to the first screen's 1080 and moved up to y 0, keeping its
    // x; with no screens at all the bounds come back unchanged.
    EXPECT_EQ(p40716_ui::keepWithinVisibleArea({100, 100, 900, 1400}, screens),
              juce::Rectangle<int>(100, 0, 900, 1080));
    EXPECT_EQ(p40716_ui::keepWithinVisibleArea({5, 6, 7, 8}, {}), juce::Rectangle<int>(5, 6, 7, 8));
}

struct BesideCase
{
    const char* name;
    juce::Rectangle<int> neighbour;
    juce::Rectangle<int> expected;
};

void PrintTo(const BesideCase& c, std::ostream* os)
{
    *os << c.name;
}

class BesideWindow : public testing::TestWithParam<BesideCase>
{
};

// The preset window's first place: beside the main window, never over its program list
// while the screen has room.
TEST_P(BesideWindow, PlacesTheWindowWhereItCoversNoneOfItsNeighbour)
{
    const juce::Rectangle<int> screen(0, 0, 1400, 900);
    // A 250 x 500 window on a 1400 x 900 screen: beside a neighbour ending at 900 it goes 12
    // pixels right, at 912; with only 100 pixels free on the right it goes left, 500 - 12 - 250 =
    // 238; with neither side free it sits at 1400 - 250 = 1150; a neighbour at y 600 would push it
    // past 900, so y becomes 400.
    EXPECT_EQ(p40716_ui::besideWindow(GetParam().neighbour, 250, 500, screen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PresetWindow, BesideWindow,
    testing::Values(
        BesideCase{"right", {100, 100, 800, 526}, {912, 100, 250, 500}},
        BesideCase{"leftWhenTheRightIsFull", {500, 120, 800, 526}, {238, 120, 250, 500}},
        BesideCase{"againstTheRightEdgeWhenNeitherSideHasRoom", {100, 50, 1200, 800}, {1150, 50, 250, 500}},
        BesideCase{"withinTheScreenWhenLow", {100, 600, 800, 526}, {912, 400, 250, 500}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
