#include "ApplicationRun.h"
#include "DesktopRobot.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/WaitUntil.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/lookandfeel/DefaultLookAndFeel.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"

#include <gtest/gtest.h>

// The built program, started as a user starts it (virtual device, its own home folder, the
// receive at start) under openbox, its menu bar driven by real pointer and key events. What
// counts is what the screen shows: a title's menu is there when the screen just below the title,
// left of the menu's texts, no longer shows the header there, and the header shows again below
// every title to its left (a menu is wider than its title and covers the next one's corner).
namespace
{
constexpr int startMs = 60000;
// How long the program may take to answer real input; a check that holds returns at once.
constexpr int answerMs = 10000;
// A menu that shows must still show this much later.
constexpr int stayMs = 500;
constexpr int frameworkFocusCheckMs = 5000;
// How long a hand holds the button down in a click.
constexpr int buttonHeldMs = 80;

class ProgramMenuBar : public testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(robot.isAvailable()) << "the X test extension (libXtst) is missing";
        ASSERT_TRUE(windowManager.isRunning()) << "openbox is missing (scripts/install-deps.sh installs it)";
        // The pointer rests in the middle of the screen, where the window will appear.
        robot.moveTo(juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea.getCentre());
        application = std::make_unique<testsupport::ApplicationRun>(home.getFolder(),
                                                                    juce::StringArray{"--virtual-device"});
        ASSERT_TRUE(application->started());
        // The title gets its edited mark once the receive at start has filled the library and its
        // dialog has gone.
        ASSERT_TRUE(testsupport::waitUntil(
            [this]
            {
                window = robot.findWindowTitled("quarvel Sound Librarian - Untitled*");
                if (window == 0)
                    juce::Thread::sleep(50); // polling another program, not waiting out a time-out
                return window != 0;
            },
            startMs))
            << "the program never showed its window after the receive at start";
        ASSERT_TRUE(waitFor(
            [this] { return robot.colourOnScreen(titleCentre(0)) == juce::Colour(ui::palette::menuBar); },
            answerMs))
            << "the menu bar never showed";
        for (int title = 0; title < titles; ++title)
            header[title] = robot.colourOnScreen(menuCorner(title));
        // The framework decides which window is active on a timer of its own that backs off from
        // 10 ms to 1.731 s after a focus change (2.55 s in all): after the receive dialog it may
        // look once more 1.731 s later and take the window for inactive. A person's first click
        // comes after that; clicked earlier, the framework's own bar still worked. Its verdict
        // cannot be seen from outside the program.
        juce::Thread::sleep(frameworkFocusCheckMs);
    }

    // The screen centre of a title (0 File, 1 Edit, 2 the device menu, 3 Option): every title
    // has the same width.
    juce::Point<int> titleCentre(int title)
    {
        const int width = p40716_ui::DefaultLookAndFeel::menuBarItemWidth;
        return robot.screenPositionOf(reinterpret_cast<void*>(window)) +
               juce::Point<int>(title * width + width / 2, MainAppWindow::menuBarHeight / 2);
    }

    // Just inside the top left corner of where a title's menu opens, left of the items' texts:
    // the header's grey without a menu.
    juce::Point<int> menuCorner(int title)
    {
        const int width = p40716_ui::DefaultLookAndFeel::menuBarItemWidth;
        return robot.screenPositionOf(reinterpret_cast<void*>(window)) +
               juce::Point<int>(title * width + 6, MainAppWindow::menuBarHeight + 12);
    }

    // A click on the header's logo, where it does nothing: what a person does before reaching
    // for the menu (the first click after start is the other test's).
    void clickIntoTheWindow()
    {
        click(robot.screenPositionOf(reinterpret_cast<void*>(window)) +
              juce::Point<int>(100, MainAppWindow::menuBarHeight + 30));
        juce::Thread::sleep(500); // a person's pace
    }

    bool coversCorner(int title) { return robot.colourOnScreen(menuCorner(title)) != header[title]; }

    bool showsMenuOf(int title)
    {
        for (int left = 0; left < title; ++left)
            if (coversCorner(left))
                return false;
        return coversCorner(title);
    }

    bool waitFor(const std::function<bool()>& condition, int timeoutMs)
    {
        return testsupport::waitUntil(
            [&]
            {
                if (condition())
                    return true;
                juce::Thread::sleep(10); // polling another program
                return false;
            },
            timeoutMs);
    }

    // Whether the title's menu shows within the time the program has to answer, and still
    // shows a moment later.
    bool opensAndStays(int title)
    {
        if (!waitFor([&] { return showsMenuOf(title); }, answerMs))
            return false;
        return !waitFor([&] { return !showsMenuOf(title); }, stayMs);
    }

    // A click as a hand makes it: the button stays down a moment.
    void click(juce::Point<int> where)
    {
        robot.moveTo(where);
        robot.pressButton();
        juce::Thread::sleep(buttonHeldMs);
        robot.releaseButton();
    }

    void glide(juce::Point<int> from, juce::Point<int> to)
    {
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step)
        {
            robot.moveTo(from + (to - from) * step / steps);
            juce::Thread::sleep(15); // a hand's pace
        }
    }

    testsupport::ScopedTemporaryFolder home;
    testsupport::DesktopRobot robot;
    testsupport::ScopedWindowManager windowManager;
    std::unique_ptr<testsupport::ApplicationRun> application;
    unsigned long window = 0;
    static constexpr int titles = 4;
    // What each corner shows without a menu.
    juce::Colour header[titles];
};
} // namespace

TEST_F(ProgramMenuBar, TheFirstClickAfterStartOpensTheMenuAndMovingAlongTheTitlesSwitchesIt)
{
    click(titleCentre(0));
    ASSERT_TRUE(opensAndStays(0))
        << "the first click on File after start opened no menu, or it closed again; "
        << robot.colourOnScreen(menuCorner(0)).toDisplayString(false) << " at " << menuCorner(0).toString();

    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}})
    {
        glide(titleCentre(from), titleCentre(to));
        EXPECT_TRUE(opensAndStays(to)) << "moving from title " << from << " to title " << to;
    }
    robot.tapKey(testsupport::DesktopRobot::Key::escape);
    EXPECT_TRUE(waitFor([&] { return !coversCorner(1); }, answerMs)) << "Escape left the menu open";
}

// A menu closed by Escape leaves the bar as it was: after a person's pause the next click on a
// title opens its menu.
TEST_F(ProgramMenuBar, AClickOnATitleAfterAMenuClosedByEscapeOpensTheMenu)
{
    clickIntoTheWindow();
    click(titleCentre(0));
    ASSERT_TRUE(opensAndStays(0)) << "the first click on File opened no menu";
    robot.tapKey(testsupport::DesktopRobot::Key::escape);
    ASSERT_TRUE(waitFor([&] { return !coversCorner(0); }, answerMs)) << "Escape left the menu open";

    juce::Thread::sleep(frameworkFocusCheckMs); // a person's pause, as long as the framework's look
    click(titleCentre(1));
    EXPECT_TRUE(opensAndStays(1)) << "the click on Edit after Escape opened no menu; "
                                  << robot.colourOnScreen(menuCorner(1)).toDisplayString(false);
    robot.tapKey(testsupport::DesktopRobot::Key::escape);
}

namespace
{
// A dialog opened from the Option menu (3) with the arrow keys: its place among the menu's
// items and its window's title.
struct MenuDialogCase
{
    const char* name;
    int itemsDown;
    const char* title;
};

void PrintTo(const MenuDialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramMenuBarAfterDialog : public ProgramMenuBar, public testing::WithParamInterface<MenuDialogCase>
{
};
} // namespace

// A dialog opened from the menu and closed again leaves the bar working: after a person's pause
// the next click on a title opens its menu.
TEST_P(ProgramMenuBarAfterDialog, AClickOnATitleOpensTheMenu)
{
    constexpr int optionMenu = 3;
    clickIntoTheWindow();
    click(titleCentre(optionMenu));
    ASSERT_TRUE(opensAndStays(optionMenu)) << "the click on Option opened no menu";
    for (int step = 0; step < GetParam().itemsDown; ++step)
        robot.tapKey(testsupport::DesktopRobot::Key::down);
    robot.tapKey(testsupport::DesktopRobot::Key::enter);
    ASSERT_TRUE(waitFor([&] { return robot.findWindowTitled(GetParam().title) != 0; }, answerMs))
        << "the " << GetParam().title << " dialog did not open";

    juce::Thread::sleep(1000); // read by a person
    robot.tapKey(testsupport::DesktopRobot::Key::escape);
    ASSERT_TRUE(waitFor([&] { return robot.findWindowTitled(GetParam().title) == 0; }, answerMs))
        << "Escape did not close the " << GetParam().title << " dialog";

    juce::Thread::sleep(frameworkFocusCheckMs); // a person's pause, as long as the framework's look
    click(titleCentre(0));
    EXPECT_TRUE(opensAndStays(0)) << "the click on File after the " << GetParam().title
                                  << " dialog opened no menu; "
                                  << robot.colourOnScreen(menuCorner(0)).toDisplayString(false);
    robot.tapKey(testsupport::DesktopRobot::Key::escape);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ProgramMenuBarAfterDialog,
                         testing::Values(MenuDialogCase{"preferences", 3, "Preferences"},
                                         MenuDialogCase{"about", 4, "About"}),
                         [](const testing::TestParamInfo<MenuDialogCase>& testCase)
                         { return std::string(testCase.param.name); });
