/*
 * Tests the debug window that command optionOpenDebugWindow opens, running it through the
 * application's command manager. The fixture installs a DialogCommandInteraction before each test.
 * On teardown it closes the window, pumps messages, turns debug mode off and uninstalls the
 * interaction. The tests check that the window is unique and reopens after closing, and that the
 * menu item appears only in debug mode. They also check that the window's two labels show the link
 * counters that other threads increment, in English and in Japanese.
 */
#include "DesktopWindows.h"
#include "ScopedUiLanguage.h"
#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/command/MenuLayout.h"
#include "app/p40716/startup/DebugModeModel.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/debug/DebugMainComponent.h"
#include "ui/p40716/debug/DebugWindowManager.h"

#include <gtest/gtest.h>
#include <thread>

// Command 37 through the application's command manager, with the dialogs and windows the
// application shows.
namespace
{
class DebugWindowTest : public testing::Test
{
protected:
    DebugWindowTest()
    {
        testsupport::resetApplicationState();
        // The member is constructed before this body runs, so the installed pointer is valid. It
        // is uninstalled in the destructor body, before the member is destroyed.
        p40716_menu::CommandInteraction::install(&interaction);
    }

    ~DebugWindowTest() override
    {
        manager().closeDebugWindow();
        // Closing does not remove the window at once (see
        // AfterTheCloseButtonTheCommandOpensANewWindow). Pumping lets the removal finish before
        // the state reset.
        testsupport::pumpMessages();
        p40716_application::DebugModeModel::getInstance()->setDebugMode(false);
        p40716_menu::CommandInteraction::install(nullptr);
        testsupport::resetApplicationState();
    }

    static p40716_debug::DebugWindowManager& manager()
    {
        return *p40716_debug::DebugWindowManager::getInstance();
    }
    static p40716_menu::ApplicationMenuManager& menus()
    {
        return *p40716_menu::ApplicationMenuManager::getInstance();
    }

    static bool invokeOpenDebugWindow()
    {
        // This runs the command synchronously and returns whether the command manager performed
        // it.
        return menus().getCommandManager().invokeDirectly(p40716_menu::optionOpenDebugWindow, false);
    }

    p40716_menu::DialogCommandInteraction interaction;
};
} // namespace

TEST_F(DebugWindowTest, TheCommandTwiceOpensOneWhiteWindow)
{
    ASSERT_TRUE(invokeOpenDebugWindow());
    auto* window = manager().getDebugWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(invokeOpenDebugWindow());

    // The second command reuses the open window instead of opening another; the desktop count
    // confirms that only one exists.
    EXPECT_EQ(manager().getDebugWindow(), window);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_debug::DebugWindow>(), 1);
    EXPECT_EQ(window->getName(), "Debug Window");
    EXPECT_FALSE(window->isUsingNativeTitleBar());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isResizable());

    auto* content = dynamic_cast<DebugMainComponent*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getWidth(), 600);
    EXPECT_EQ(content->getHeight(), 400);
    // The two children are the labels for the link counters checked in DebugWindowLinkFigures.
    EXPECT_EQ(content->getNumChildComponents(), 2) << "the link's two figures";
    const auto page = content->createComponentSnapshot(content->getLocalBounds());
    // The centre of the snapshot must be opaque white.
    EXPECT_EQ(page.getPixelAt(300, 200).getARGB(), 0xffffffff);
}

TEST_F(DebugWindowTest, AfterTheCloseButtonTheCommandOpensANewWindow)
{
    ASSERT_TRUE(invokeOpenDebugWindow());
    auto* first = manager().getDebugWindow();
    ASSERT_NE(first, nullptr);

    first->closeButtonPressed();
    // Right after the close button, the manager still returns the same window; it clears only once
    // the message loop has run.
    EXPECT_EQ(manager().getDebugWindow(), first);
    testsupport::pumpMessages();
    EXPECT_EQ(manager().getDebugWindow(), nullptr);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_debug::DebugWindow>(), 0);

    // Once the old window is gone, the command creates a fresh one.
    ASSERT_TRUE(invokeOpenDebugWindow());
    EXPECT_NE(manager().getDebugWindow(), nullptr);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_debug::DebugWindow>(), 1);
}

// The parameter is the debug mode set before the menu is built.
class DebugWindowMenuItem : public DebugWindowTest, public testing::WithParamInterface<bool>
{
};

TEST_P(DebugWindowMenuItem, IsInTheOptionMenuOnlyInDebugMode)
{
    p40716_application::DebugModeModel::getInstance()->setDebugMode(GetParam());
    const auto menu = menus().getMenuForIndex(static_cast<int>(p40716_menu::MenuIndex::option), {});

    bool offered = false;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        offered = offered || item.getItem().itemID == p40716_menu::optionOpenDebugWindow;
    EXPECT_EQ(offered, GetParam());
}

INSTANTIATE_TEST_SUITE_P(DebugMode, DebugWindowMenuItem, testing::Bool());

// The link's figures: messages that answered no request and steps asked again, counted by the
// communication threads and shown by the window on its next refresh.
struct LinkFiguresCase
{
    // This is the language the window is built in while the case runs.
    p40716_application::UiLanguage language;
    const char* noneSetAside;
    const char* threeSetAside;
    const char* noRetries;
    const char* twoRetries;
};

void PrintTo(const LinkFiguresCase& c, std::ostream* os)
{
    *os << testsupport::nameOf(c.language);
}

class DebugWindowLinkFigures : public DebugWindowTest, public testing::WithParamInterface<LinkFiguresCase>
{
protected:
    // The counters belong to the MidiDeviceManager singleton and outlive each test. Resetting them
    // before and after keeps the zero texts true for every case.
    DebugWindowLinkFigures() { resetCounters(); }
    ~DebugWindowLinkFigures() override { resetCounters(); }

    static midi::LinkCounters& counters()
    {
        return midi::MidiDeviceManager::getInstance()->getLinkCounters();
    }

    static void resetCounters()
    {
        counters().notAnswers.store(0);
        counters().retries.store(0);
    }

    // Turns the message loop until the label shows the text, for at most a few refreshes.
    static bool shows(const juce::Label& label, const juce::String& text)
    {
        // This polls up to 250 times and stops as soon as the text matches. The result is read
        // again on the next line, so a timeout returns false, and the caller then logs the last
        // text.
        for (int turns = 0; turns < 250 && label.getText() != text; ++turns)
            testsupport::pumpMessages(20);
        return label.getText() == text;
    }
};

TEST_P(DebugWindowLinkFigures, ShowTheMessagesSetAsideAndTheRetriesOnceCounted)
{
    const auto& c = GetParam();
    // The language is set before the window opens and restored when the test ends.
    testsupport::ScopedUiLanguage language(c.language);
    ASSERT_TRUE(invokeOpenDebugWindow());
    auto* content = dynamic_cast<DebugMainComponent*>(manager().getDebugWindow()->getContentComponent());
    ASSERT_NE(content, nullptr);
    const auto& notAnswers = content->getNotAnswersLabel();
    const auto& retries = content->getRetriesLabel();
    EXPECT_EQ(notAnswers.getText(), juce::String::fromUTF8(c.noneSetAside));
    EXPECT_EQ(retries.getText(), juce::String::fromUTF8(c.noRetries));
    EXPECT_TRUE(notAnswers.isShowing());
    EXPECT_TRUE(retries.isShowing());
    EXPECT_TRUE(content->getLocalBounds().contains(notAnswers.getBounds()));
    EXPECT_TRUE(content->getLocalBounds().contains(retries.getBounds()));
    // The two labels must lie inside the content and not overlap.
    EXPECT_FALSE(notAnswers.getBounds().intersects(retries.getBounds()));

    // This stands in for a communication thread: three messages set aside and two retries, through
    // the atomic counters.
    std::thread communication(
        []
        {
            for (int n = 0; n < 3; ++n)
                ++counters().notAnswers;
            counters().retries += 2;
        });
    // Joining guarantees that all five increments are done before the labels are checked.
    communication.join();
    // Counting does not touch the label by itself; the new figures appear only when the window
    // next refreshes, which the shows calls below wait for.
    EXPECT_EQ(notAnswers.getText(), juce::String::fromUTF8(c.noneSetAside)) << "shown on the next refresh";

    EXPECT_TRUE(shows(notAnswers, juce::String::fromUTF8(c.threeSetAside))) << notAnswers.getText();
    EXPECT_TRUE(shows(retries, juce::String::fromUTF8(c.twoRetries))) << retries.getText();
}

// Each test is named after its language, not given an index.
INSTANTIATE_TEST_SUITE_P(
    Languages, DebugWindowLinkFigures,
    testing::Values(LinkFiguresCase{p40716_application::UiLanguage::english,
                                    "Messages set aside, answering no request: 0",
                                    "Messages set aside, answering no request: 3",
                                    "Steps asked or sent again: 0", "Steps asked or sent again: 2"},
                    LinkFiguresCase{p40716_application::UiLanguage::japanese,
                                    "どの要求への応答でもないため除外したメッセージ：0件",
                                    "どの要求への応答でもないため除外したメッセージ：3件",
                                    "もう一度要求または送信したステップ：0回",
                                    "もう一度要求または送信したステップ：2回"}),
    [](const auto& testInfo) { return std::string(testsupport::nameOf(testInfo.param.language)); });
