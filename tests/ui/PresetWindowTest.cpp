/*
 * Checks the preset window and its tree. The libraries hang under a hidden root, and each library
 * shows its programs numbered from one. The tests cover how row height, selection and drag
 * descriptions behave, how a selected program becomes current, and how a selected program is
 * painted. They also cover the window's lifetime and placement through its manager and the show
 * command. Most tests use PresetWindowFixture, which loads installed preset files into the shared
 * preset library and resets application state around each test. The placement tests instead build
 * their own preferences in a temporary folder and construct the window directly.
 */
#include "DesktopWindows.h"
#include "PresetWindowTesting.h"

#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "app/text/LocalizedText.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/p40716/preset/PresetDataItem.h"
#include "ui/p40716/preset/PresetListComponent.h"
#include "ui/p40716/preset/PresetRootItem.h"
#include "ui/p40716/preset/PresetWindowCommands.h"
#include "ui/programlist/PresetDataDragItem.h"

#include <cstdlib>

namespace keys = p40716_preferences::keys;
using testsupport::PresetWindowFixture;

namespace
{
// Returns the display text of a program or library node by trying each concrete item type in turn.
// Any other item, such as the hidden root, yields an empty string, so a node of the wrong type
// shows up as a failed comparison rather than a crash.
juce::String textOf(juce::TreeViewItem& item)
{
    if (auto* program = dynamic_cast<PresetDataItem*>(&item))
        return program->getDisplayText();
    if (auto* library = dynamic_cast<PresetRootItem*>(&item))
        return library->getDisplayText();
    return {};
}
} // namespace

namespace
{
// Adds openList, which opens the window through the manager as the application does, so the list
// under test is the one inside the real window; the fixture's TearDown closes it again.
class PresetTree : public PresetWindowFixture
{
protected:
    PresetListComponent& openList()
    {
        manager().openPresetWindow();
        return manager().getPresetWindow()->getPresetList();
    }
};

} // namespace

TEST_F(PresetTree, TheFactoryLibraryShowsItsEightyProgramsNumberedFromOne)
{
    installFactoryPresets();
    auto& list = openList();

    // The root is hidden, so each library is a top-level row; with only the factory presets
    // installed there is exactly one.
    auto* root = treeOf(list).getRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(treeOf(list).isRootItemVisible());
    ASSERT_EQ(root->getNumSubItems(), 1);
    auto& library = libraryNode(list, 0);
    EXPECT_EQ(library.getUniqueName(), "Factory Preset");
    EXPECT_EQ(textOf(library), "Factory Preset");
    EXPECT_FALSE(library.isOpen());

    // Each row's text is the one-based program number, padded to three digits in brackets and
    // followed by a space, then the program name: program index 6 gives "[007] " followed by its
    // name.
    ASSERT_EQ(library.getNumSubItems(), 80);
    const auto& factory = presets().preset(0);
    for (int program = 0; program < 80; ++program)
        EXPECT_EQ(textOf(programNode(list, 0, program)),
                  juce::String::formatted("[%03d] ", program + 1) + factory.program(program).getName());
    // trimEnd drops any padding after the name before the text is compared with the plain name.
    EXPECT_EQ(textOf(programNode(list, 0, 6)).trimEnd(), "[007] Reso Bass");
    // A program's unique name is "Preset:" then the zero-based library index, a dash and the
    // zero-based program index.
    EXPECT_EQ(programNode(list, 0, 12).getUniqueName(), "Preset:0-12");
    // Row height comes from programListHeight, which SetUp pins to rowHeight, and it applies to
    // libraries and programs alike.
    EXPECT_EQ(programNode(list, 0, 79).getItemHeight(), rowHeight);
    EXPECT_EQ(library.getItemHeight(), rowHeight);
}

namespace
{
// One parameter row: the numOfProg stored in the preset's information, and how many program nodes
// the library should then get.
struct ShownProgramsCase
{
    int numOfProg;
    int shownPrograms;
};

// Names the case in test output by its numOfProg only.
void PrintTo(const ShownProgramsCase& row, std::ostream* out)
{
    *out << "NumOfProg " << row.numOfProg;
}

class PresetTreeProgramCount : public PresetTree, public testing::WithParamInterface<ShownProgramsCase>
{
};

} // namespace

// A "Before" library is added first so the counted one sits at index 1, which checks that unique
// names carry the library index. The list is constructed directly over the shared preset library,
// without any window.
TEST_P(PresetTreeProgramCount, ShowsNumOfProgNodesOrAllHundred)
{
    auto preset = testsupport::distinctPreset("Counted", 7);
    preset.getInformation().numOfProg = GetParam().numOfProg;
    presets().addPreset(testsupport::distinctPreset("Before", 5));
    presets().addPreset(preset);
    PresetListComponent list(preferences());

    ASSERT_EQ(treeOf(list).getRootItem()->getNumSubItems(), 2);
    EXPECT_EQ(libraryNode(list, 1).getUniqueName(), "Counted");
    ASSERT_EQ(libraryNode(list, 1).getNumSubItems(), GetParam().shownPrograms);
    // For the case {64, 64}, the last node is index 63, whose unique name is "Preset:1-63".
    const auto last = GetParam().shownPrograms - 1;
    EXPECT_EQ(programNode(list, 1, last).getUniqueName(), "Preset:1-" + juce::String(last));
}

// Values from 1 to 100 give that many nodes; zero, negative and over-100 values all give 100
// nodes.
INSTANTIATE_TEST_SUITE_P(NumOfProg, PresetTreeProgramCount,
                         testing::Values(ShownProgramsCase{64, 64}, ShownProgramsCase{1, 1},
                                         ShownProgramsCase{100, 100}, ShownProgramsCase{0, 100},
                                         ShownProgramsCase{-3, 100}, ShownProgramsCase{101, 100}));

// Built over an empty preset library, the list still has a root, takes its default size and allows
// multi-selection.
TEST_F(PresetTree, AnEmptyPresetListGivesAnEmptyTree)
{
    PresetListComponent list(preferences());
    ASSERT_NE(treeOf(list).getRootItem(), nullptr);
    EXPECT_EQ(treeOf(list).getRootItem()->getNumSubItems(), 0);
    EXPECT_EQ(list.getWidth(), PresetListComponent::defaultWidth);
    EXPECT_EQ(list.getHeight(), PresetListComponent::defaultHeight);
    EXPECT_TRUE(treeOf(list).isMultiSelectEnabled());
}

// The import happens after the window is already open, so the new library appearing in the tree
// shows that the reload reaches an open list. The library's unique name is the name passed in,
// while its shown text is "Preset 3".
TEST_F(PresetTree, AnImportedLibraryIsAddedAtTheEnd)
{
    installFactoryPresets();
    auto& list = openList();
    installPreset(testsupport::distinctPreset("Imported", 3));

    ASSERT_EQ(treeOf(list).getRootItem()->getNumSubItems(), 2);
    EXPECT_EQ(libraryNode(list, 1).getUniqueName(), "Imported");
    EXPECT_EQ(textOf(libraryNode(list, 1)), "Preset 3");
    EXPECT_EQ(libraryNode(list, 1).getNumSubItems(), 64);
}

// A library is opened and a program selected beforehand so the test can see both being reset when
// the row height changes: afterwards the library is closed and nothing is selected.
TEST_F(PresetTree, ANewRowHeightTakesEffectAtOnceWithEveryLibraryClosed)
{
    installFactoryPresets();
    auto& list = openList();
    libraryNode(list, 0).setOpen(true);
    programNode(list, 0, 3).setSelected(true, true);

    preferences().setInt(keys::programListHeight, 31);
    // The change is announced through the broadcaster, and the messages are pumped before
    // checking, so the list's reaction has run.
    application::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
    testsupport::pumpMessages();

    EXPECT_EQ(libraryNode(list, 0).getItemHeight(), 31);
    EXPECT_EQ(programNode(list, 0, 3).getItemHeight(), 31);
    EXPECT_FALSE(libraryNode(list, 0).isOpen());
    EXPECT_EQ(treeOf(list).getNumSelectedItems(), 0);
}

// The selection is made out of order and includes a library node. The expected description lists
// only the programs, sorted by library and then by program, as encoded pairs under the
// "PresetDataDragItem" name.
TEST_F(PresetTree, TheDragDescriptionHoldsEverySelectedProgramInTreeOrder)
{
    presets().addPreset(testsupport::distinctPreset("First", 1));
    presets().addPreset(testsupport::distinctPreset("Second", 2));
    PresetListComponent list(preferences());
    programNode(list, 1, 5).setSelected(true, false);
    programNode(list, 0, 60).setSelected(true, false);
    libraryNode(list, 1).setSelected(true, false);
    programNode(list, 0, 3).setSelected(true, false);

    const auto expected = ui::PresetDataDragItem::makeDescription(
        "PresetDataDragItem", {ui::PresetDataDragItem::encode(0, 3), ui::PresetDataDragItem::encode(0, 60),
                               ui::PresetDataDragItem::encode(1, 5)});
    // Whichever selected program the drag starts from, the description is the same.
    EXPECT_EQ(programNode(list, 1, 5).getDragSourceDescription(), expected);
    EXPECT_EQ(programNode(list, 0, 3).getDragSourceDescription(), expected);
    // A library node gives a void description, so no drag starts from it.
    EXPECT_TRUE(libraryNode(list, 1).getDragSourceDescription().isVoid());
}

// Selecting a program sets the shared current program to that preset and program index. Adding a
// second program to the selection makes the newest one current; passing false keeps the first one
// selected.
TEST_F(PresetTree, SelectingProgramsMakesTheLastOneCurrent)
{
    presets().addPreset(testsupport::distinctPreset("First", 1));
    presets().addPreset(testsupport::distinctPreset("Second", 2));
    PresetListComponent list(preferences());
    auto& current = *p40716_data::CurrentProgramData::getInstance();

    programNode(list, 0, 6).setSelected(true, true);
    EXPECT_EQ(current.getSource(), p40716_data::CurrentProgramData::presetProgram);
    EXPECT_EQ(current.getPresetIndex(), 0);
    EXPECT_EQ(current.getProgramIndex(), 6);

    programNode(list, 1, 9).setSelected(true, false);
    EXPECT_EQ(current.getPresetIndex(), 1);
    EXPECT_EQ(current.getProgramIndex(), 9);

    // Deselecting leaves the current program as it is.
    programNode(list, 1, 9).setSelected(false, false);
    EXPECT_EQ(current.getPresetIndex(), 1);
    EXPECT_EQ(current.getProgramIndex(), 9);
}

namespace
{
// One paint case: whether a program or a library node is painted, whether it is selected, and the
// ARGB value expected at pixel (1, 1).
struct HighlightCase
{
    const char* name;
    bool programNode;
    bool selected;
    juce::uint32 cornerColour;
};

std::ostream& operator<<(std::ostream& stream, const HighlightCase& c)
{
    return stream << c.name;
}

class PresetNodeHighlight : public PresetTree, public testing::WithParamInterface<HighlightCase>
{
};

} // namespace

// Only the selected program expects selectedColour in the corner. An unselected program and a
// selected library leave that pixel as the cleared image had it.
TEST_P(PresetNodeHighlight, OnlyASelectedProgramIsHighlighted)
{
    presets().addPreset(testsupport::distinctPreset("First", 1));
    PresetListComponent list(preferences());
    auto& item = GetParam().programNode ? programNode(list, 0, 2) : libraryNode(list, 0);
    item.setSelected(GetParam().selected, true);

    // The true argument clears the image to transparent, so any non-zero pixel at the corner was
    // painted by the item.
    juce::Image image(juce::Image::ARGB, 200, rowHeight, true);
    {
        juce::Graphics g(image);
        item.paintItem(g, image.getWidth(), image.getHeight());
    }
    EXPECT_EQ(image.getPixelAt(1, 1).getARGB(), GetParam().cornerColour);
}

// Names each case by its name field, so failures read as SelectedProgram, Program or
// SelectedLibrary.
INSTANTIATE_TEST_SUITE_P(Nodes, PresetNodeHighlight,
                         testing::Values(HighlightCase{"SelectedProgram", true, true,
                                                       PresetDataItem::selectedColour},
                                         HighlightCase{"Program", true, false, 0},
                                         HighlightCase{"SelectedLibrary", false, true, 0}),
                         [](const testing::TestParamInfo<HighlightCase>& caseInfo)
                         { return std::string(caseInfo.param.name); });

namespace
{
// The same fixture under a separate name, for tests of the window itself rather than its tree.
class PresetWindowLifetime : public PresetWindowFixture
{
};

} // namespace

// Opening puts the window on the desktop with the localized title and a native title bar, and
// records showPresetWindow as true. The close button does not remove the window at once: the
// manager still reports it open until the message loop turns. Each getBool default is the opposite
// of the expected value, so a missing key fails either check.
TEST_F(PresetWindowLifetime, OpeningRecordsItAndTheCloseButtonClearsItOnTheNextLoopTurn)
{
    manager().openPresetWindow();
    auto* window = manager().getPresetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOnDesktop());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getName(), localizedText("PresetWindowTitle"));
    EXPECT_EQ(window->getName(), "Preset Data");
    EXPECT_TRUE(window->isUsingNativeTitleBar());
    EXPECT_TRUE(preferences().getBool(keys::showPresetWindow, false));

    window->closeButtonPressed();
    EXPECT_TRUE(manager().isPresetWindowOpen());
    testsupport::pumpMessages();

    EXPECT_FALSE(manager().isPresetWindowOpen());
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_ui::PresetWindow>(), 0);
    EXPECT_FALSE(preferences().getBool(keys::showPresetWindow, true));
}

// A second window is made visible and checked to be last among the desktop's components, the place
// this test treats as front-most. The second run of the show command must reuse the first window
// and move it back to that place.
TEST_F(PresetWindowLifetime, TheCommandTwiceGivesOneWindowBroughtToTheFront)
{
    p40716_ui::showPresetWindowCommand();
    auto* window = manager().getPresetWindow();
    ASSERT_NE(window, nullptr);

    juce::DocumentWindow other("Other", juce::Colours::grey, juce::DocumentWindow::closeButton, true);
    other.setVisible(true);
    auto& desktop = juce::Desktop::getInstance();
    ASSERT_EQ(desktop.getComponent(desktop.getNumComponents() - 1), &other);

    p40716_ui::showPresetWindowCommand();
    EXPECT_EQ(manager().getPresetWindow(), window);
    EXPECT_EQ(testsupport::countDesktopWindows<p40716_ui::PresetWindow>(), 1);
    EXPECT_EQ(desktop.getComponent(desktop.getNumComponents() - 1), window);
}

// SetUp's centred placement is replaced by explicit bounds, which the first opening takes as they
// are. Closing stores the moved bounds once the deferred close has run, and the command reopens
// the window at them.
TEST_F(PresetWindowLifetime, ReopeningRestoresTheBoundsItWasClosedAt)
{
    storePresetPlacement(120, 80, 300, 450);
    manager().openPresetWindow();
    ASSERT_EQ(manager().getPresetWindow()->getBounds(), juce::Rectangle<int>(120, 80, 300, 450));

    manager().getPresetWindow()->setBounds(200, 100, 320, 480);
    manager().closePresetWindow();
    testsupport::pumpMessages();
    ASSERT_FALSE(manager().isPresetWindowOpen());
    EXPECT_EQ(storedPresetPlacement(), juce::Rectangle<int>(200, 100, 320, 480));

    p40716_ui::showPresetWindowCommand();
    ASSERT_TRUE(manager().isPresetWindowOpen());
    EXPECT_EQ(manager().getPresetWindow()->getBounds(), juce::Rectangle<int>(200, 100, 320, 480));
}

// Runs in a process of its own, which it ends itself: the manager is gone after it, as it is
// at the end of a run.
TEST_F(PresetWindowLifetime, DeletingTheManagerWithTheWindowOpenKeepsItRecordedAsShown)
{
    // The threadsafe style re-executes the test binary to run only this test in the child, so the
    // child goes through SetUp in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The manager singleton is deleted while the window is open; afterwards the preference must
    // still say shown and the placement must hold the window's last bounds. std::_Exit skips
    // static destructors and atexit handlers, so the child's exit code carries only this result.
    EXPECT_EXIT(
        {
            manager().openPresetWindow();
            manager().getPresetWindow()->setBounds(210, 110, 330, 490);
            delete p40716_ui::PresetWindowManager::getInstance();
            const auto kept = preferences().getBool(keys::showPresetWindow, false) &&
                              storedPresetPlacement() == juce::Rectangle<int>(210, 110, 330, 490);
            std::_Exit(kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// restorePresetWindowPlacement leaves the open window where it is while showPresetWindow is false,
// and moves it to the stored placement once the preference is true.
TEST_F(PresetWindowLifetime, AfterAPortFailureTheShownWindowTakesItsStoredPlacementAgain)
{
    storePresetPlacement(60, 40, 280, 420);
    manager().openPresetWindow();
    auto* window = manager().getPresetWindow();
    window->setBounds(300, 200, 260, 300);

    preferences().setBool(keys::showPresetWindow, false);
    p40716_ui::restorePresetWindowPlacement();
    EXPECT_EQ(window->getBounds(), juce::Rectangle<int>(300, 200, 260, 300));

    storePresetPlacement(60, 40, 280, 420);
    preferences().setBool(keys::showPresetWindow, true);
    p40716_ui::restorePresetWindowPlacement();
    EXPECT_EQ(window->getBounds(), juce::Rectangle<int>(60, 40, 280, 420));
}

namespace
{
// A stored x, y, width and height, whether the window should end up centred, and the bounds
// expected.
struct PresetPlacementCase
{
    const char* name;
    int x, y, width, height;
    bool centred;
    juce::Rectangle<int> expected; // the size only, when centred
};

std::ostream& operator<<(std::ostream& stream, const PresetPlacementCase& c)
{
    return stream << c.name;
}

// Uses its own preferences in a temporary folder instead of the shared instance, so each window is
// built directly from the stored values without the manager.
class PresetWindowPlacement : public testing::TestWithParam<PresetPlacementCase>
{
protected:
    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
};

} // namespace

// When the window is centred, only the size is compared exactly. The centre may be one pixel off
// the primary display's user area, which allows for integer halving.
TEST_P(PresetWindowPlacement, FollowsTheStoredValues)
{
    const auto& c = GetParam();
    preferences.setInt(keys::presetWindowPositionX, c.x);
    preferences.setInt(keys::presetWindowPositionY, c.y);
    preferences.setInt(keys::presetWindowWidth, c.width);
    preferences.setInt(keys::presetWindowHeight, c.height);

    p40716_ui::PresetWindow window(preferences);
    EXPECT_EQ(window.getWidth(), c.expected.getWidth());
    EXPECT_EQ(window.getHeight(), c.expected.getHeight());
    if (!c.centred)
    {
        EXPECT_EQ(window.getBounds(), c.expected);
        EXPECT_EQ(window.getRememberedBounds(), c.expected);
        return;
    }
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    EXPECT_NEAR(window.getBounds().getCentreX(), screen.getCentreX(), 1);
    EXPECT_NEAR(window.getBounds().getCentreY(), screen.getCentreY(), 1);
}

// A negative x or y is treated as no position, so the window is centred at the stored size. A
// width or height below 100 is raised to 100: 50, 99 and 0 all become 100, while the stored
// position is kept.
INSTANTIATE_TEST_SUITE_P(
    Stored, PresetWindowPlacement,
    testing::Values(PresetPlacementCase{"Stored", 40, 30, 300, 450, false, {40, 30, 300, 450}},
                    PresetPlacementCase{"NegativeXCentres", -1, 30, 300, 450, true, {0, 0, 300, 450}},
                    PresetPlacementCase{"NegativeYCentres", 40, -20, 320, 400, true, {0, 0, 320, 400}},
                    PresetPlacementCase{"SmallSizesRaised", 40, 30, 50, 99, false, {40, 30, 100, 100}},
                    PresetPlacementCase{"SmallWidthRaised", 10, 20, 0, 450, false, {10, 20, 100, 450}}),
    [](const testing::TestParamInfo<PresetPlacementCase>& caseInfo)
    { return std::string(caseInfo.param.name); });

// With nothing stored, the content takes the list's default size and the window is centred
// horizontally on the primary display.
TEST(PresetWindowFirstOpening, IsCentredAtTheListsSize)
{
    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences(temporary.getFolder());
    p40716_ui::PresetWindow window(preferences);

    ASSERT_NE(window.getContentComponent(), nullptr);
    EXPECT_EQ(
        window.getContentComponent()->getBounds(),
        juce::Rectangle<int>(0, 0, PresetListComponent::defaultWidth, PresetListComponent::defaultHeight));
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    EXPECT_NEAR(window.getBounds().getCentreX(), screen.getCentreX(), 1);
}
