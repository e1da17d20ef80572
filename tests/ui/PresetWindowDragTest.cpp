/*
 * Runs the preset window and the main window as real top-level windows and drives them with
 * synthetic mouse events. The first fixture fills the library with programs that can be told
 * apart, installs the factory presets plus one more, and places the windows side by side so a drag
 * can leave one and enter the other. Its tests check that clicking a preset program makes it
 * current and that dragging two programs onto the main window's list copies them as one undo step.
 * A second fixture builds the main window as at start-up and checks that the start-up action opens
 * the preset window at its stored placement, behind the main window.
 */
#include "DesktopWindows.h"
#include "PresetWindowTesting.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/InProcessMidiPorts.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/WaitUntil.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "ui/p40716/preset/PresetListComponent.h"
#include "ui/startup/WindowStartupActions.h"

// The preset window beside the main window, both real top-level windows of this process, and
// the user's mouse: a click selects a preset program, a drag out of the preset window over the
// main window's program list copies programs through the framework's drag and drop.
namespace keys = p40716_preferences::keys;

namespace
{
class PresetAndMainWindows : public testsupport::PresetWindowFixture
{
protected:
    void SetUp() override
    {
        PresetWindowFixture::SetUp();
        // Each library slot gets a different program, so copied rows can be told from the
        // originals.
        for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
            library().program(i) = testsupport::distinctProgram(i);
        installFactoryPresets();
        installPreset(testsupport::distinctPreset("Second", 2000));

        // The main window spans x 0 to 800 and the preset window starts at 850, so the two do not
        // overlap and a point in the program list lies in the main window only.
        preferences().setInt(keys::mainWindowPositionX, 0);
        preferences().setInt(keys::mainWindowPositionY, 0);
        preferences().setInt(keys::mainWindowWidth, 800);
        preferences().setInt(keys::mainWindowHeight, 900);
        storePresetPlacement(850, 0, 300, 700);
        // Built after the placement preferences are stored because it is given the preferences
        // object.
        mainWindow = std::make_unique<MainAppWindow>(preferences());
        manager().openPresetWindow();
        testsupport::pumpMessages();
    }

    void TearDown() override
    {
        // The main window goes before the fixture's own teardown.
        mainWindow.reset();
        PresetWindowFixture::TearDown();
    }

    static p40716_data::LibraryData& library() { return p40716_data::DataCenter::getInstance()->library(); }
    p40716_ui::PresetWindow& presetWindow() { return *manager().getPresetWindow(); }
    PresetListComponent& presetList() { return presetWindow().getPresetList(); }
    MainComponent& mainContent() { return *dynamic_cast<MainComponent*>(mainWindow->getContentComponent()); }
    ui::DraggableTableListBox& table()
    {
        // Tab 0 of the main content is expected to be the left pane holding the program list.
        auto* page = dynamic_cast<LeftPaneComponent*>(mainContent().getTabs().getTabContentComponent(0));
        jassert(page != nullptr);
        return page->getProgramList().getTable();
    }

    // Screen point 100 pixels in from the table's left edge, at the vertical middle of the row; if
    // rowHeight were 25, row 10 would lie at the header height plus 250 plus 12.
    juce::Point<int> rowOnScreen(int row)
    {
        return table().localPointToGlobal(
            juce::Point<int>(100, table().getHeaderHeight() + row * rowHeight + rowHeight / 2));
    }

    // Opens the first two library nodes so that their program nodes exist and can be located on
    // screen.
    void openLibraries()
    {
        libraryNode(presetList(), 0).setOpen(true);
        libraryNode(presetList(), 1).setOpen(true);
        testsupport::pumpMessages();
    }

    std::unique_ptr<MainAppWindow> mainWindow;
};
} // namespace

TEST_F(PresetAndMainWindows, ClickingPresetProgram7ShowsItInTheHeaderAndClearsTheListSelection)
{
    // Starts with list row 3 selected so the test can show that the click clears it.
    ui::SelectedProgramStatus::getInstance()->setSelected({3});
    testsupport::pumpMessages();
    ASSERT_EQ(table().getNumSelectedRows(), 1);
    openLibraries();

    const auto point = testsupport::screenCentreOf(programNode(presetList(), 0, 6));
    // A press and then a release at the same point make a click on the seventh program of the
    // first preset.
    testsupport::sendMouseEvent(presetWindow(), point, true);
    testsupport::sendMouseEvent(presetWindow(), point, false);
    testsupport::pumpMessages();

    const auto& current = *p40716_data::CurrentProgramData::getInstance();
    EXPECT_EQ(current.getPresetIndex(), 0);
    EXPECT_EQ(current.getProgramIndex(), 6);
    EXPECT_EQ(mainContent().getHeader().getDisplay().getLine1().trim(), "Preset 007");
    EXPECT_EQ(mainContent().getHeader().getDisplay().getLine2().trim(), "Reso Bass");
    // Picking a preset program clears the main list's selection, both in the shared status and in
    // the table.
    EXPECT_EQ(ui::SelectedProgramStatus::getInstance()->getSelectedCount(), 0);
    EXPECT_EQ(table().getNumSelectedRows(), 0);
}

TEST_F(PresetAndMainWindows, DraggingTwoSelectedProgramsOntoRow10CopiesThemInTreeOrderAsOneUndoStep)
{
    openLibraries();
    // Selected in the reverse of tree order, without clearing each other, so the test can show
    // that the copy follows the tree.
    programNode(presetList(), 1, 5).setSelected(true, false);
    programNode(presetList(), 0, 3).setSelected(true, false);
    // A full copy of the library, to compare against after the drop and after undo.
    const auto original = library();

    const auto start = testsupport::screenCentreOf(programNode(presetList(), 0, 3));
    const auto target = rowOnScreen(10);
    // The drop point must be outside the preset window and inside the main window, so the drag
    // really crosses from one window to the other.
    ASSERT_FALSE(presetWindow().getScreenBounds().contains(target));
    ASSERT_TRUE(mainWindow->getScreenBounds().contains(target));

    testsupport::sendMouseEvent(presetWindow(), start, true);
    constexpr int steps = 10;
    // Ten intermediate moves, stepped with integer arithmetic from start to target, let the
    // framework start the drag and track it over the table before the release.
    for (int step = 1; step <= steps; ++step)
        testsupport::sendMouseEvent(presetWindow(), start + (target - start) * step / steps, true);
    EXPECT_TRUE(presetList().isDragAndDropActive());
    EXPECT_TRUE(table().isDragOver());
    EXPECT_EQ(table().getDragRowUnderPointer(), 10);
    testsupport::sendMouseEvent(presetWindow(), target, false);
    // The framework fades the drag image out and deletes it on a later timer turn; the windows
    // must not go while it still runs.
    EXPECT_TRUE(testsupport::waitUntil(
        [&]
        {
            testsupport::pumpMessages();
            return !presetList().isDragAndDropActive() &&
                   !juce::Desktop::getInstance().getAnimator().isAnimating();
        },
        5000));

    const auto& presetLibrary = presets();
    for (int row = 0; row < p40716_data::LibraryData::numPrograms; ++row)
    {
        // Row 10 gets the first preset's program 3 and row 11 the second preset's program 5; every
        // other row must be unchanged.
        const auto& expected = row == 10   ? presetLibrary.preset(0).program(3)
                               : row == 11 ? presetLibrary.preset(1).program(5)
                                           : original.program(row);
        ASSERT_EQ(library().program(row), expected) << "row " << row;
    }
    // The two copied rows end up selected.
    EXPECT_EQ(table().getNumSelectedRows(), 2);

    auto& undoManager = *application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undoManager.getUndoDescription(), "DragCopyPreset");
    // A single undo restores the whole library and leaves nothing more to undo, so both copies
    // formed one step.
    ASSERT_TRUE(undoManager.undo());
    EXPECT_EQ(library(), original);
    EXPECT_FALSE(undoManager.canUndo());
}

// For the record, not for checking: run with --gtest_also_run_disabled_tests under xvfb-run to
// get a picture of both windows side by side in /tmp/preset-shot.png.
TEST_F(PresetAndMainWindows, DISABLED_ScreenshotOfBothWindows)
{
    libraryNode(presetList(), 0).setOpen(true);
    programNode(presetList(), 0, 6).setSelected(true, true);
    mainWindow->repaint();
    presetWindow().repaint();
    testsupport::pumpMessages(500);

    const juce::File shot("/tmp/preset-shot.png");
    shot.deleteFile();
    juce::ChildProcess import;
    // Captures the whole screen with an external command and waits up to 20 seconds for it to
    // finish.
    ASSERT_TRUE(import.start(juce::StringArray{"import", "-window", "root", shot.getFullPathName()}));
    import.waitForProcessToFinish(20000);
    EXPECT_TRUE(shot.existsAsFile());
}

namespace
{
class PresetWindowAtStartUp : public testsupport::PresetWindowFixture
{
protected:
    void SetUp() override
    {
        PresetWindowFixture::SetUp();
        // In-process ports and the dialog interaction are installed before the main window is
        // created, and teardown removes them in reverse order.
        testsupport::useInProcessMidiPorts();
        p40716_menu::CommandInteraction::install(&interaction);
        p40716_ui::MainWindowManager::getInstance()->createMainWindow();
    }

    void TearDown() override
    {
        p40716_ui::MainWindowManager::getInstance()->deleteMainWindow();
        p40716_menu::CommandInteraction::install(nullptr);
        PresetWindowFixture::TearDown();
    }

    p40716_menu::DialogCommandInteraction interaction;
};
} // namespace

TEST_F(PresetWindowAtStartUp, OpensThePresetWindowAndBringsTheMainWindowToTheFront)
{
    auto* mainWindow = p40716_ui::MainWindowManager::getInstance()->getMainWindow();
    ASSERT_NE(mainWindow, nullptr);
    storePresetPlacement(850, 20, 260, 400);

    // Opens the preset window from the stored placement and records in the preferences that it is
    // shown.
    p40716_application::WindowStartupActions().showPresetWindow();

    ASSERT_TRUE(manager().isPresetWindowOpen());
    EXPECT_EQ(manager().getPresetWindow()->getBounds(), juce::Rectangle<int>(850, 20, 260, 400));
    EXPECT_TRUE(preferences().getBool(keys::showPresetWindow, false));
    // A higher desktop index is taken as nearer the front, so the main window must sit above the
    // preset window.
    EXPECT_GT(testsupport::desktopIndexOf(mainWindow),
              testsupport::desktopIndexOf(manager().getPresetWindow()));
}
