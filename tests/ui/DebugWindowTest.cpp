#include "DesktopWindows.h"
#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/command/MenuLayout.h"
#include "app/p40716/startup/DebugModeModel.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/debug/DebugMainComponent.h"
#include "ui/p40716/debug/DebugWindowManager.h"

#include <gtest/gtest.h>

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
        p40716_menu::CommandInteraction::install(&interaction);
    }

    ~DebugWindowTest() override
    {
        manager().closeDebugWindow();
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
        return menus().getCommandManager().invokeDirectly(p40716_menu::optionOpenDebugWindow, false);
    }

    p40716_menu::DialogCommandInteraction interaction;
};
} // namespace

TEST_F(DebugWindowTest, TheCommandTwiceOpensOneEmptyWhiteWindow)
{
    ASSERT_TRUE(invokeOpenDebugWindow());
    auto* window = manager().getDebugWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(invokeOpenDebugWindow());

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
    EXPECT_EQ(content->getNumChildComponents(), 0);
    const auto page = content->createComponentSnapshot(content->getLocalBounds());
    EXPECT_EQ(page.getPixelAt(300, 200).getARGB(), 0xffffffff);
}

TEST_F(DebugWindowTest, AfterTheCloseButtonTheCommandOpensANewWindow)
{
    ASSERT_TRUE(invokeOpenDebugWindow());
    auto* first = manager().getDebugWindow();
    ASSERT_NE(first, nullptr);

    first->closeButtonPressed();
    EXPECT_EQ(manager().getDebugWindow(), first);
    testsupport::pumpMessages();
    EXPECT_EQ(manager().getDebugWindow(), nullptr);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_debug::DebugWindow>(), 0);

    ASSERT_TRUE(invokeOpenDebugWindow());
    EXPECT_NE(manager().getDebugWindow(), nullptr);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_debug::DebugWindow>(), 1);
}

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
