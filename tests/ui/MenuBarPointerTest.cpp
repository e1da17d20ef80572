#include "DesktopRobot.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/command/MenuWindowCommands.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"

#include <gtest/gtest.h>

// The menu bar driven through the display server with a window manager on the screen, as a
// person drives it: the pointer moves, buttons and keys are pressed, and what counts is the
// menu that shows on top of the window.
namespace
{
// How long real events may take to travel through the server, the window manager and the
// program's message loop; a check that holds returns as soon as it does.
constexpr int eventTravelMs = 3000;
// How long a hand holds the button down in a click.
constexpr int buttonHeldMs = 80;

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = eventTravelMs)
{
    return testsupport::pumpUntil(condition, timeoutMs);
}

// Pumps for a while so that late events can still arrive and undo what was checked.
void letEventsSettle()
{
    testsupport::pumpMessages(400);
}

// A menu shows either as a window of its own or inside the window of its menu bar.
juce::Component* visibleMenuWindow(juce::Component* window)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* menu = desktop.getComponent(i); menu->getName() == "menu" && menu->isVisible())
            return menu;
    for (int i = window->getNumChildComponents(); --i >= 0;)
        if (auto* menu = window->getChildComponent(i); menu->getName() == "menu" && menu->isVisible())
            return menu;
    return nullptr;
}

// A window of its own in a modal loop, shown and ended as the exchange dialog is (not through
// the dialog presenter, which gives the focus back to the window active before); Escape ends it.
void runAsTheExchangeDialogRuns()
{
    struct ExchangeLikeWindow : juce::DialogWindow
    {
        ExchangeLikeWindow() : juce::DialogWindow("Receive All", juce::Colours::white, true, true)
        {
            content.setSize(320, 120);
            setContentNonOwned(&content, true);
            setUsingNativeTitleBar(true);
            centreWithSize(getWidth(), getHeight());
        }
        void closeButtonPressed() override { exitModalState(0); }
        juce::Component content;
    } window;
    window.setVisible(true);
    window.runModalLoop();
}

class MenuBarPointer : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        ASSERT_TRUE(robot.isAvailable()) << "the X test extension (libXtst) is missing";
        ASSERT_TRUE(windowManager.isRunning()) << "openbox is missing (scripts/install-deps.sh installs it)";
        p40716_ui::MainWindowCommands::install(&commands);
        window = std::make_unique<MainAppWindow>(preferences);
        // Openbox may keep the focus where the last (test) input went rather than give it to a
        // new window; asked as a pager asks, it activates the window.
        ASSERT_TRUE(pumpUntil([this] { return window->getPeer() != nullptr && window->isShowing(); }));
        window->toFront(true);
        ASSERT_TRUE(
            pumpUntil([this] { return window->getPeer() != nullptr && window->getPeer()->isFocused(); }))
            << "the window manager never gave the main window the focus";
        menuBar = window->getMenuBarComponent();
        ASSERT_NE(menuBar, nullptr);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        testsupport::pumpMessages(50);
        window.reset();
        p40716_ui::MainWindowCommands::install(nullptr);
        testsupport::resetApplicationState();
    }

    // The screen centre of a menu title (0 File, 1 Edit, 2 the device menu, 3 Option).
    juce::Point<int> titleCentre(int index)
    {
        return onScreen(*menuBar->getChildComponent(index)).getCentre();
    }

    // Where the pointer finds a component: from the window's place as the server has it (the
    // framework may still have the place it asked for before the manager framed the window).
    juce::Rectangle<int> onScreen(juce::Component& component)
    {
        const auto windowOrigin = robot.screenPositionOf(window->getPeer()->getNativeHandle());
        return window->getLocalArea(&component, component.getLocalBounds()) + windowOrigin;
    }

    // The menu that shows on the screen: a menu window on top of the main window, below
    // the title it belongs to; -1 when none shows.
    int shownMenu()
    {
        auto* menu = visibleMenuWindow(window.get());
        if (menu == nullptr || !isOnTop(*menu))
            return -1;
        const int left = menu->getScreenX();
        for (int i = 0; i < menuBar->getNumChildComponents(); ++i)
        {
            const auto title = menuBar->getChildComponent(i)->getScreenBounds();
            if (left >= title.getX() - 4 && left < title.getRight())
                return i;
        }
        return -1;
    }

    // Whether nothing covers the menu: a menu window stacked above the main window, or a
    // menu inside it that is the front-most thing at its centre.
    bool isOnTop(juce::Component& menu)
    {
        if (menu.isOnDesktop())
            return menu.getPeer() != nullptr && window->getPeer() != nullptr &&
                   robot.isStackedAbove(menu.getPeer()->getNativeHandle(),
                                        window->getPeer()->getNativeHandle());
        const auto centre = window->getLocalPoint(&menu, menu.getLocalBounds().getCentre());
        auto* front = window->getComponentAt(centre);
        return front == &menu || menu.isParentOf(front);
    }

    bool showsMenu(int index, int timeoutMs = eventTravelMs)
    {
        return pumpUntil([this, index] { return shownMenu() == index; }, timeoutMs);
    }

    bool showsNoMenu()
    {
        return pumpUntil([this] { return visibleMenuWindow(window.get()) == nullptr; });
    }

    // A click as a hand makes it: the button stays down a moment.
    void click(juce::Point<int> where)
    {
        robot.moveTo(where);
        robot.pressButton();
        testsupport::pumpMessages(buttonHeldMs);
        robot.releaseButton();
        testsupport::pumpMessages(30);
    }

    // Glides the pointer from one point to another in small steps, as a hand moves it.
    void glide(juce::Point<int> from, juce::Point<int> to)
    {
        constexpr int steps = 12;
        for (int step = 1; step <= steps; ++step)
        {
            robot.moveTo(from + (to - from) * step / steps);
            testsupport::pumpMessages(15);
        }
    }

    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    testsupport::DesktopRobot robot;
    testsupport::ScopedWindowManager windowManager;
    p40716_menu::MenuWindowCommands commands;
    std::unique_ptr<MainAppWindow> window;
    juce::Component* menuBar = nullptr;
};
} // namespace

TEST_F(MenuBarPointer, MovingAlongTheTitlesWithAMenuOpenSwitchesMenus)
{
    click(titleCentre(0));
    ASSERT_TRUE(showsMenu(0));

    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 0}})
    {
        glide(titleCentre(from), titleCentre(to));
        EXPECT_TRUE(showsMenu(to)) << "moving from title " << from << " to title " << to;
        letEventsSettle();
        EXPECT_EQ(shownMenu(), to) << "the menu of title " << to << " closed again";
    }
}

// A menu closed by Escape, by a click elsewhere, a dialog that came and went (through the dialog
// presenter, or in a modal loop of its own as the exchange dialog), or the pointer coming in from
// outside the window:
// the next click on a title opens that title's menu, and it stays open.
class MenuBarClickAfter : public MenuBarPointer, public testing::WithParamInterface<const char*>
{
protected:
    void closeTheWay(const juce::String& way)
    {
        if (way == "escape")
        {
            click(titleCentre(0));
            ASSERT_TRUE(showsMenu(0));
            robot.tapKey(testsupport::DesktopRobot::Key::escape);
        }
        else if (way == "pointerFromOutside")
        {
            // The pointer comes in from the desktop beside the window and clicks at once, as after
            // working in another window.
            click(titleCentre(0));
            ASSERT_TRUE(showsMenu(0));
            robot.tapKey(testsupport::DesktopRobot::Key::escape);
            ASSERT_TRUE(showsNoMenu());
            robot.moveTo({onScreen(*window).getX() - 40, titleCentre(0).y});
        }
        else if (way == "clickElsewhere")
        {
            click(titleCentre(0));
            ASSERT_TRUE(showsMenu(0));
            click(onScreen(*window->getContentComponent()).getCentre());
        }
        else if (way == "messageBox" || way == "exchangeDialog")
        {
            // The dialog runs its own loop: the key goes in from a timer inside it, once the
            // window manager has given the dialog the keyboard, and again while the dialog stays
            // (the program may hear of the focus after the key arrived); a dialog that ignores it
            // is ended so that the test cannot hang.
            struct EscapeOnceFocused : juce::Timer
            {
                explicit EscapeOnceFocused(testsupport::DesktopRobot& r) : robot(r) { startTimer(20); }
                void timerCallback() override
                {
                    auto* modal = juce::Component::getCurrentlyModalComponent();
                    if (modal == nullptr || !modal->isShowing())
                        return;
                    const auto now = juce::Time::getMillisecondCounter();
                    if (shownAt == 0)
                        shownAt = now;
                    auto* peer = modal->getTopLevelComponent()->getPeer();
                    if (firstPressAt == 0 && (peer == nullptr || !peer->isFocused()))
                    {
                        if (now - shownAt > static_cast<juce::uint32>(eventTravelMs))
                            endUnanswered(*modal, neverFocused);
                        return;
                    }
                    if (firstPressAt != 0 && now - firstPressAt > static_cast<juce::uint32>(eventTravelMs))
                        endUnanswered(*modal, ignoredEscape);
                    else if (now - lastPressAt >= repeatMs)
                    {
                        robot.tapKey(testsupport::DesktopRobot::Key::escape);
                        lastPressAt = now;
                        if (firstPressAt == 0)
                            firstPressAt = now;
                    }
                }
                void endUnanswered(juce::Component& modal, bool& why)
                {
                    why = true;
                    modal.exitModalState(0);
                }
                const juce::uint32 repeatMs = 250;
                testsupport::DesktopRobot& robot;
                juce::uint32 shownAt = 0, firstPressAt = 0, lastPressAt = 0;
                bool neverFocused = false, ignoredEscape = false;
            } closer(robot);
            bool dialogDone = false;
            juce::MessageManager::callAsync(
                [&dialogDone, way]
                {
                    if (way == "messageBox")
                        AlertDialog::showMessage("Error", "The dialog before the click.");
                    else
                        runAsTheExchangeDialogRuns();
                    dialogDone = true;
                });

            ASSERT_TRUE(pumpUntil([&dialogDone] { return dialogDone; }, 10000));
            ASSERT_FALSE(closer.neverFocused) << "the window manager never gave the dialog the keyboard";
            ASSERT_FALSE(closer.ignoredEscape) << "Escape did not close the dialog";
        }
        ASSERT_TRUE(showsNoMenu());
    }
};

TEST_P(MenuBarClickAfter, OpensTheMenuOfTheTitleClicked)
{
    for (const int title : {0, 1})
    {
        closeTheWay(GetParam());
        letEventsSettle();
        click(titleCentre(title));
        EXPECT_TRUE(showsMenu(title)) << "the first click on title " << title << " after " << GetParam();
        letEventsSettle();
        EXPECT_EQ(shownMenu(), title)
            << "the menu of title " << title << " closed again after " << GetParam();
        juce::PopupMenu::dismissAllActiveMenus();
        ASSERT_TRUE(showsNoMenu());
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, MenuBarClickAfter,
                         testing::Values("escape", "clickElsewhere", "messageBox", "exchangeDialog",
                                         "pointerFromOutside"));

TEST_F(MenuBarPointer, TitlesLightUpUnderThePointer)
{
    const auto cornerColour = [this](int title)
    {
        const auto bounds = menuBar->getChildComponent(title)->getBounds();
        return menuBar->createComponentSnapshot(bounds, false).getPixelAt(3, 3);
    };
    const juce::Colour lit(ui::palette::menuHover), plain(ui::palette::menuBar);
    for (const auto& [pointed, other] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 3}})
    {
        glide(titleCentre(other), titleCentre(pointed));
        EXPECT_TRUE(pumpUntil([&] { return cornerColour(pointed) == lit; })) << "title " << pointed;
        EXPECT_EQ(cornerColour(other), plain) << "title " << other;
    }
    glide(titleCentre(0), onScreen(*window->getContentComponent()).getCentre());
    EXPECT_TRUE(pumpUntil([&] { return cornerColour(0) == plain; })) << "the pointer left the bar";
}
