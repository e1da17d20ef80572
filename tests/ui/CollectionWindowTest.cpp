/*
 * Drives the sound collection window together with the main window through the windows' peers and
 * mouse helpers, rather than by calling components directly. The fixture opens the device ports,
 * installs a CollectionFeed backed by a SQLite file in a temporary folder and a live transmission
 * to the device, and fixes window positions, sizes and the row height in the preferences so that
 * row positions on screen can be computed. It fills the library with distinct programs before
 * opening both windows. Searches are answered asynchronously, so steps wait in
 * waitForTheCollection until the asked query matches the field, the feed is idle and the browser
 * has stopped asking. Teardown closes the collection window before the main window and then
 * uninstalls the feed and the transmission.
 */
#include "ui/p40716/collection/CollectionWindow.h"
#include "DeviceCommandsFixture.h"
#include "PresetWindowTesting.h"
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/DeviceLiveTransmission.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/MessagePump.h"
#include "support/SoundLibraries.h"
#include "support/WaitUntil.h"
#include "ui/p40716/collection/CollectionComponent.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/tuning/TuningChoices.h"

#include <set>

// The sound collection's window beside the main window, driven by the user's keys and mouse
// through the windows' peers: a folder dropped on it, a search typed, the arrow keys stepping
// through the sounds while the virtual synth plays each, F, and two sounds dragged onto the
// program list.
namespace
{
namespace keys = p40716_preferences::keys;
using devicecommandstest::library;
using p40716_application::CollectionFeed;
using testsupport::imageOf;

// The preference read by the main window and the arithmetic in programRowOnScreen both use this
// height, so the two must agree.
constexpr int listRowHeight = 25;

class CollectionAndMainWindows : public devicecommandstest::DeviceCommandsTest
{
protected:
    // Settings are written before the main window is built because it reads them when it is
    // constructed. The last search is cleared so that no earlier query carries into this test.
    CollectionAndMainWindows()
    {
        EXPECT_TRUE(rig.deviceManager->openPorts());
        CollectionFeed::install(&feed);
        p40716_application::LiveTransmission::install(&live);
        auto& settings = *p40716_preferences::PreferencesData::getInstance();
        settings.setInt(keys::programListHeight, listRowHeight);
        settings.setInt(keys::mainWindowPositionX, 0);
        settings.setInt(keys::mainWindowPositionY, 0);
        settings.setInt(keys::mainWindowWidth, 800);
        settings.setInt(keys::mainWindowHeight, 900);
        settings.setInt(keys::collectionWindowPositionX, 850);
        settings.setInt(keys::collectionWindowPositionY, 0);
        settings.setInt(keys::collectionWindowWidth, 700);
        settings.setInt(keys::collectionWindowHeight, 700);
        settings.setString(keys::collectionLastSearch, {});
        // Every slot holds a different program, so moves and undo can be told apart by image.
        for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
            library().program(i) = testsupport::distinctProgram(i);
        mainWindow = std::make_unique<MainAppWindow>(settings);
        p40716_ui::CollectionWindowManager::getInstance().openWindow();
        testsupport::pumpMessages();
    }

    // Teardown runs in reverse of setup: the collection window closes and its messages drain
    // before the main window is destroyed, and then the globals are uninstalled. The static
    // modifier state is cleared so that keys held in one test do not reach the next.
    ~CollectionAndMainWindows() override
    {
        p40716_ui::CollectionWindowManager::getInstance().closeWindow();
        testsupport::pumpMessages();
        mainWindow.reset();
        p40716_application::LiveTransmission::install(nullptr);
        CollectionFeed::install(nullptr);
        juce::ModifierKeys::currentModifiers = {};
    }

    p40716_ui::CollectionWindow& window()
    {
        return *p40716_ui::CollectionWindowManager::getInstance().getWindow();
    }
    CollectionComponent& collection() { return window().getCollection(); }

    // Reaches the program table through the main component's first tab; both casts rely on that
    // tab holding the left pane.
    ui::DraggableTableListBox& programTable()
    {
        auto& content = *dynamic_cast<MainComponent*>(mainWindow->getContentComponent());
        return dynamic_cast<LeftPaneComponent*>(content.getTabs().getTabContentComponent(0))
            ->getProgramList()
            .getTable();
    }

    // Returns the screen point 100 pixels in and halfway down the given row, below the header;
    // with 25-pixel rows, row 4 lands at the header height plus 112.
    juce::Point<int> programRowOnScreen(int row)
    {
        return programTable().localPointToGlobal(juce::Point<int>(
            100, programTable().getHeaderHeight() + row * listRowHeight + listRowHeight / 2));
    }

    // Does the same for the collection table, using the table's own row height and a point 60
    // pixels from its left edge.
    juce::Point<int> soundRowOnScreen(int row)
    {
        auto& table = collection().getTable();
        return table.localPointToGlobal(juce::Point<int>(
            60, table.getHeaderHeight() + row * table.getRowHeight() + table.getRowHeight() / 2));
    }

    // Keys are delivered to the window's peer, as the windowing system would deliver them, so
    // focus handling decides which component receives each one. Messages are pumped after every
    // key.
    void press(const juce::KeyPress& key)
    {
        auto* peer = window().getPeer();
        ASSERT_NE(peer, nullptr);
        peer->handleKeyPress(key);
        testsupport::pumpMessages();
    }

    // Each character becomes a key press with no modifiers, using the character both as its key
    // code and as its text.
    void type(const juce::String& text)
    {
        for (auto character : text)
            press(juce::KeyPress(static_cast<int>(character), {}, character));
    }

    // The answer to what was last asked has arrived.
    void waitForTheCollection()
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [this]
            {
                testsupport::pumpMessages();
                // The field tells its listeners of a change on a later turn of the loop.
                const bool asked = collection().getBrowser()->getQuery().text ==
                                   collection().getSearchField().getText().trim();
                // waitUntilDone(0) checks the feed without blocking. All three conditions must
                // hold on the same turn, within 30 seconds.
                return asked && feed.waitUntilDone(0) && !collection().getBrowser()->isAsking();
            },
            30000));
        testsupport::pumpMessages();
    }

    // Runs the item of the selected sounds' menu with that text, as a click on it does.
    void runMenuItem(const juce::String& text)
    {
        // Only top-level items are visited, because the iterator is created without recursion; an
        // item without an action is passed over even when its text matches.
        auto menu = collection().makeSoundMenu();
        for (juce::PopupMenu::MenuItemIterator items(menu); items.next();)
            if (items.getItem().text == text && items.getItem().action)
            {
                items.getItem().action();
                return;
            }
        ADD_FAILURE() << "no item " << text;
    }

    // The bank's program whose name ("S61 <number>") the table shows in the row.
    const p40716_data::ProgramData& soundInRow(int row)
    {
        // The trailing number in the name is 1-based and program indices are 0-based, so a row
        // showing "S61 12" maps to bank.program(11).
        return bank.program(
            collection().cellText(row, CollectionComponent::nameColumn).getTrailingIntValue() - 1);
    }

    testsupport::ScopedTemporaryFolder files;
    // The database lives in the temporary folder, so each test starts with an empty collection.
    CollectionFeed feed{files.getFolder().getChildFile("Collection.sqlite")};
    p40716_application::DeviceLiveTransmission live{manager};
    std::unique_ptr<MainAppWindow> mainWindow;
    // A generated bank of 100 sounds, the first of the two libraries whose programs the table
    // lists.
    const p40716_data::LibraryData bank = testsupport::soundLibrary(61);
};

TEST_F(CollectionAndMainWindows,
       AFolderASearchThreeStepsHeardOnTheSynthAFavouriteAndTwoSoundsDraggedIntoPlaces)
{
    // A folder of two libraries dropped on the window.
    const auto folder = files.getFolder().getChildFile("libraries");
    // Two libraries of 100 sounds each go into one folder, and the folder itself is dropped, so
    // the add has to walk its contents.
    folder.createDirectory();
    ASSERT_EQ(p40716_file::LibraryFileWriter(bank).write(folder.getChildFile("a.qrvllib")), 0);
    ASSERT_EQ(
        p40716_file::LibraryFileWriter(testsupport::soundLibrary(62)).write(folder.getChildFile("b.qrvllib")),
        0);
    auto* peer = window().getPeer();
    ASSERT_NE(peer, nullptr);
    juce::ComponentPeer::DragInfo drop;
    drop.files.add(folder.getFullPathName());
    // The drop point is the table's point (100, 100) converted to window coordinates; the drag
    // move must be accepted before the drop is.
    drop.position = window().getLocalPoint(&collection().getTable(), juce::Point<int>(100, 100));
    EXPECT_TRUE(peer->handleDragMove(drop));
    EXPECT_TRUE(peer->handleDragDrop(drop));
    // Two libraries give 200 rows once the add finishes; the status text is printed if the wait
    // times out.
    ASSERT_TRUE(testsupport::waitUntil(
        [this]
        {
            testsupport::pumpMessages();
            return collection().getStatus().getText().contains("Added 2 files") &&
                   collection().getTable().getNumRows() == 200;
        },
        30000))
        << collection().getStatus().getText();
    waitForTheCollection();

    // A search typed into the field, clicked first.
    const auto field = collection().getSearchField().getScreenBounds().getCentre();
    // A press and a release at the field's centre, given in screen coordinates.
    testsupport::sendMouseEvent(window(), field, true);
    testsupport::sendMouseEvent(window(), field, false);
    // The X server tells the windows of the focus it moved on later turns; typing before those
    // arrived would lose keys to a window that is told it lost the focus.
    testsupport::pumpMessages(200);
    // The click is tried once more if the focus has not arrived yet.
    if (!collection().getSearchField().hasKeyboardFocus(false))
    {
        testsupport::sendMouseEvent(window(), field, true);
        testsupport::sendMouseEvent(window(), field, false);
        testsupport::pumpMessages(200);
    }
    ASSERT_TRUE(collection().getSearchField().hasKeyboardFocus(false));
    type("S61 1");
    waitForTheCollection();
    ASSERT_EQ(collection().getTable().getNumRows(), 12)
        << "S61 1, 10 to 19 and 100; the field holds \"" << collection().getSearchField().getText() << "\"";

    // Down from the field into the table, then twice more: the synth hears each sound.
    std::vector<juce::MemoryBlock> heard, expected;
    // The first Down key moves from the field to row 0, and each later press moves one row
    // further. After each step, the test waits until the device's current program equals the
    // selected sound before pressing again.
    for (int step = 0; step < 3; ++step)
    {
        press(juce::KeyPress(juce::KeyPress::downKey));
        ASSERT_EQ(collection().getTable().getSelectedRow(), step);
        const auto wanted = imageOf(soundInRow(step));
        expected.push_back(wanted);
        ASSERT_TRUE(testsupport::waitUntil(
            [&]
            {
                testsupport::pumpMessages();
                return imageOf(rig.device->getCurrentProgram()) == wanted;
            },
            30000))
            << "step " << step;
        heard.push_back(imageOf(rig.device->getCurrentProgram()));
    }
    EXPECT_EQ(heard, expected);
    // Different images in the first two rows prove that the steps did not all send the same sound.
    EXPECT_NE(expected[0], expected[1]);

    // F on the third marks it a favourite.
    press(juce::KeyPress('f', {}, 'f'));
    waitForTheCollection();
    EXPECT_TRUE(collection()
                    .cellText(2, CollectionComponent::nameColumn)
                    .startsWith(juce::CharPointer_UTF8("\xe2\x98\x85")))
        << collection().cellText(2, CollectionComponent::nameColumn);

    // The first two sounds, chosen with the mouse, dragged onto program 5.
    const auto first = soundInRow(0);
    // Both sounds are copied before the drag so the checks below do not depend on what the rows
    // show afterwards.
    const auto second = soundInRow(1);
    testsupport::sendMouseEvent(window(), soundRowOnScreen(0), true);
    testsupport::sendMouseEvent(window(), soundRowOnScreen(0), false);
    // The command modifier adds row 1 to the selection started by the plain click on row 0.
    const juce::ModifierKeys ctrl(juce::ModifierKeys::commandModifier);
    testsupport::sendMouseEvent(window(), soundRowOnScreen(1), true, ctrl);
    testsupport::sendMouseEvent(window(), soundRowOnScreen(1), false, ctrl);
    testsupport::pumpMessages();
    ASSERT_EQ(collection().getTable().getNumSelectedRows(), 2);
    // A copy of the library before the drop, kept for checking the untouched slots and the undo.
    const auto before = library();

    // The drag starts on a selected row and moves in ten equal steps to row 4 of the program list.
    // Starting at (60, 100) with a target of (100, 200), step 5 would send (80, 150).
    const auto start = soundRowOnScreen(1);
    const auto target = programRowOnScreen(4);
    testsupport::sendMouseEvent(window(), start, true);
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step)
        testsupport::sendMouseEvent(window(), start + (target - start) * step / steps, true);
    EXPECT_TRUE(collection().isDragAndDropActive());
    // While the mouse is still down, the list must already mark the row under the pointer as the
    // drop row.
    EXPECT_EQ(programTable().getDragRowUnderPointer(), 4);
    testsupport::sendMouseEvent(window(), target, false);
    // The wait also covers the drag image's animation, which has to finish before the windows are
    // destroyed.
    ASSERT_TRUE(testsupport::waitUntil(
        [&]
        {
            testsupport::pumpMessages();
            return library().program(4).getImage() == first.getImage() &&
                   !collection().isDragAndDropActive() &&
                   !juce::Desktop::getInstance().getAnimator().isAnimating();
        },
        30000));
    // The second sound lands in the next slot, and the slot after the two keeps its program.
    EXPECT_EQ(library().program(5).getImage(), second.getImage());
    EXPECT_EQ(library().program(6).getImage(), before.program(6).getImage());

    // Both slots change in one undo step named DropSound, so a single undo restores both.
    auto& undo = *application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undo.getUndoDescription(), juce::String("DropSound"));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(library().program(4).getImage(), before.program(4).getImage());
    EXPECT_EQ(library().program(5).getImage(), before.program(5).getImage());
}

TEST_F(CollectionAndMainWindows, TheDuplicatesViewListsTheCopiesAndBelowThemTheNearDuplicatesToHear)
{
    // A second bank: program 5 copied under another name, program 8 with two bytes changed.
    auto copies = testsupport::soundLibrary(63);
    // The program at index 4 is an exact copy under a new name, and the one at index 7 has two
    // sound bytes changed. This gives one copy for the duplicates table and one pair for the near
    // list.
    copies.program(4) = bank.program(4);
    copies.program(4).setName("Copy of five");
    copies.program(7) = bank.program(7);
    testsupport::changeSoundBytes(copies.program(7), 2);
    copies.program(7).setName("Brighter");
    for (const auto& [name, content] :
         {std::pair{"bank.qrvllib", &bank},
          std::pair{"copies.qrvllib", static_cast<const p40716_data::LibraryData*>(&copies)}})
        ASSERT_EQ(p40716_file::LibraryFileWriter(*content).write(files.getFolder().getChildFile(name)), 0);
    feed.addFiles(
        {files.getFolder().getChildFile("bank.qrvllib"), files.getFolder().getChildFile("copies.qrvllib")});
    // refresh makes the browser ask again, because the files were added straight through the feed.
    collection().getBrowser()->refresh();
    waitForTheCollection();
    EXPECT_FALSE(collection().getNearDuplicates().isVisible()) << "the search view has no second list";

    // Clicking the switch turns on the duplicates view: the table lists the copy alone, and the
    // list below it shows the near pair with its differing byte count.
    const auto toggle = collection().getDuplicatesSwitch().getScreenBounds().getCentre();
    testsupport::sendMouseEvent(window(), toggle, true);
    testsupport::sendMouseEvent(window(), toggle, false);
    waitForTheCollection();
    ASSERT_EQ(collection().getTable().getNumRows(), 1);
    EXPECT_EQ(collection().cellText(0, CollectionComponent::nameColumn), juce::String("Copy of five"));
    auto& near = collection().getNearDuplicates();
    ASSERT_TRUE(near.isVisible());
    EXPECT_GT(near.getHeight(), 60);
    EXPECT_TRUE(collection().getTable().getBounds().getBottom() <= near.getY()) << "the lists do not overlap";
    ASSERT_EQ(near.getList().getModel()->getNumRows(), 1);
    EXPECT_TRUE(near.rowText(0).contains("S61 8") && near.rowText(0).contains("Brighter") &&
                near.rowText(0).contains("2 bytes differ"))
        << near.rowText(0);
    EXPECT_TRUE(near.getHeading().getText().endsWith(": 1")) << near.getHeading().getText();

    // A click on the pair: the synth hears its first sound.
    const auto pairRow =
        near.getList().localPointToGlobal(juce::Point<int>(60, near.getList().getRowHeight() / 2));
    testsupport::sendMouseEvent(window(), pairRow, true);
    testsupport::sendMouseEvent(window(), pairRow, false);
    const auto bankSound = p40716_collection::SoundIdentity::idOf(
        p40716_collection::SoundIdentity::soundOf(bank.program(7).getImage()));
    const auto& pair = collection().getBrowser()->getNearDuplicates().at(0);
    // The order inside the pair is not fixed, so the expected program is chosen by comparing the
    // pair's first id with the id of the bank's sound.
    const auto wanted = imageOf(pair.first.id == bankSound ? bank.program(7) : copies.program(7));
    ASSERT_TRUE(testsupport::waitUntil(
        [&]
        {
            testsupport::pumpMessages();
            return imageOf(rig.device->getCurrentProgram()) == wanted;
        },
        30000));
}

TEST_F(CollectionAndMainWindows, ANewLibraryFromTheSelectionHoldsTheChosenSoundsFirstAndIsUnsaved)
{
    const auto file = files.getFolder().getChildFile("bank.qrvllib");
    ASSERT_EQ(p40716_file::LibraryFileWriter(bank).write(file), 0);
    feed.addFiles({file});
    collection().getBrowser()->refresh();
    waitForTheCollection();
    collection().getSearchField().setText("S61 2", true);
    waitForTheCollection();
    // Rows 0 to 2 inclusive, three sounds, which the new library must hold in slots 0 to 2,
    // leaving slot 3 at the initial image.
    collection().getTable().selectRangeOfRows(0, 2);
    const auto first = soundInRow(0);
    const auto second = soundInRow(1);
    const auto third = soundInRow(2);

    runMenuItem("New Library from Selection");
    ASSERT_TRUE(testsupport::waitUntil(
        [&]
        {
            testsupport::pumpMessages();
            return library().program(0).getImage() == first.getImage();
        },
        30000));
    EXPECT_EQ(library().program(1).getImage(), second.getImage());
    EXPECT_EQ(library().program(2).getImage(), third.getImage());
    EXPECT_EQ(library().program(3).getImage(), p40716_data::ProgramData::getInitialImage());
    // The library built from the selection counts as edited and has no file behind it.
    EXPECT_TRUE(application::DataEditStatus::getInstance()->isEdited());
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
}

TEST_F(CollectionAndMainWindows, NumberKeysToggleTheCollectionsFirstTagsOnTheChosenSounds)
{
    const auto file = files.getFolder().getChildFile("bank.qrvllib");
    ASSERT_EQ(p40716_file::LibraryFileWriter(bank).write(file), 0);
    feed.addFiles({file});
    collection().getSearchField().setText("S61 3", true);
    waitForTheCollection();
    ASSERT_GE(collection().getTable().getNumRows(), 2);
    // Tags are put on the second sound so that the collection knows alpha and beta in that order,
    // while the row under test stays untagged.
    const auto other = collection().getBrowser()->getSounds()[1].id;
    collection().getBrowser()->toggleTag({other}, "alpha");
    collection().getBrowser()->toggleTag({other}, "beta");
    collection().getBrowser()->refresh();
    waitForTheCollection();
    ASSERT_EQ(collection().getBrowser()->getTags(), juce::StringArray({"alpha", "beta"}));

    collection().getTable().selectRow(0);
    collection().getTable().grabKeyboardFocus();
    // Key 2 toggles the second tag, beta, on the selected sound, and a second press removes it
    // again.
    press(juce::KeyPress('2', {}, '2'));
    waitForTheCollection();
    EXPECT_EQ(collection().cellText(0, CollectionComponent::tagsColumn), "beta");
    press(juce::KeyPress('2', {}, '2'));
    waitForTheCollection();
    EXPECT_EQ(collection().cellText(0, CollectionComponent::tagsColumn), "");
}

TEST_F(CollectionAndMainWindows, ATagColouredFromTheRowMenuShowsOnItsColourInTheTable)
{
    const auto file = files.getFolder().getChildFile("bank.qrvllib");
    ASSERT_EQ(p40716_file::LibraryFileWriter(bank).write(file), 0);
    feed.addFiles({file});
    collection().getSearchField().setText("S61 4", true);
    waitForTheCollection();
    ASSERT_GE(collection().getTable().getNumRows(), 1);
    collection().getBrowser()->toggleTag({collection().getBrowser()->getSounds()[0].id}, "warm");
    collection().getBrowser()->refresh();
    waitForTheCollection();
    collection().getTable().selectRow(0);
    testsupport::pumpMessages();

    // Tag Colour > warm > Blue, as a click on it runs it.
    bool ran = false;
    const auto menu = collection().makeSoundMenu();
    // The iterator is recursive so that it reaches the colour item inside the nested submenus.
    for (juce::PopupMenu::MenuItemIterator items(menu, true); items.next();)
        if (items.getItem().text == "Blue" && items.getItem().action)
        {
            items.getItem().action();
            ran = true;
            break;
        }
    ASSERT_TRUE(ran) << "no colour item in the row menu";
    waitForTheCollection();
    ASSERT_EQ(collection().getBrowser()->getTagColours().count("warm"), 1u);

    // The tag's cell of the first row shows the colour; no cell of another column does.
    collection().getTable().deselectAllRows();
    // The selection is cleared first so that its highlight does not cover the colour in the
    // snapshot.
    testsupport::pumpMessages();
    auto& table = collection().getTable();
    const auto snapshot = table.createComponentSnapshot(table.getLocalBounds());
    const auto cell = table.getCellPosition(CollectionComponent::tagsColumn, 0, true);
    const auto blue = juce::Colour(collection().getBrowser()->getTagColours().at("warm"));
    // Counts the snapshot pixels that exactly equal the tag's colour within an area. More than 50
    // in the tag cell and none in the name cell show where the colour is drawn.
    const auto countOf = [&](juce::Rectangle<int> area)
    {
        int found = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                found += snapshot.getPixelAt(x, y) == blue ? 1 : 0;
        return found;
    };
    EXPECT_GT(countOf(cell), 50);
    EXPECT_EQ(countOf(table.getCellPosition(CollectionComponent::nameColumn, 0, true)
                          .translated(0, table.getHeaderHeight())),
              0);
}

TEST_F(CollectionAndMainWindows, ProgramsDraggedFromTheListOntoTheWindowAreAddedAsSeenInTheDocument)
{
    waitForTheCollection();
    ASSERT_EQ(collection().getTable().getNumRows(), 0) << "an empty collection to begin with";

    // Programs 3 and 4 selected in the list, then dragged onto the collection's table.
    testsupport::sendMouseEvent(*mainWindow, programRowOnScreen(2), true);
    // Rows 2 and 3 of the list are programs 3 and 4; the shift-click extends the selection started
    // by the plain click.
    testsupport::sendMouseEvent(*mainWindow, programRowOnScreen(2), false);
    const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier);
    testsupport::sendMouseEvent(*mainWindow, programRowOnScreen(3), true, shift);
    testsupport::sendMouseEvent(*mainWindow, programRowOnScreen(3), false, shift);
    testsupport::pumpMessages();
    const auto start = programRowOnScreen(3);
    const auto target = collection().getTable().getScreenBounds().getCentre();
    testsupport::sendMouseEvent(*mainWindow, start, true);
    constexpr int steps = 10;
    // The mouse moves in ten steps from the last selected row to the centre of the collection
    // table, all in screen coordinates.
    for (int step = 1; step <= steps; ++step)
        testsupport::sendMouseEvent(*mainWindow, start + (target - start) * step / steps, true);
    testsupport::sendMouseEvent(*mainWindow, target, false);
    ASSERT_TRUE(testsupport::waitUntil(
        [this]
        {
            testsupport::pumpMessages();
            // The drag's image fades on the desktop: it must be gone before the windows are.
            return feed.waitUntilDone(0) && !collection().getBrowser()->isAsking() &&
                   collection().getTable().getNumRows() == 2 &&
                   !juce::Desktop::getInstance().getAnimator().isAnimating();
        },
        30000))
        << collection().getTable().getNumRows() << " sounds";

    // Each added sound must have one occurrence whose path is Untitled, and the set of ids must
    // equal the ids computed from the programs at indices 2 and 3.
    std::set<juce::String> found, expected;
    for (const auto& sound : collection().getBrowser()->getSounds())
    {
        found.insert(sound.id);
        ASSERT_EQ(sound.occurrences.size(), 1u);
        EXPECT_EQ(sound.occurrences[0].path, juce::String("Untitled"));
    }
    for (const int index : {2, 3})
        expected.insert(p40716_collection::SoundIdentity::idOf(
            p40716_collection::SoundIdentity::soundOf(library().program(index).getImage())));
    EXPECT_EQ(found, expected);
}

TEST_F(CollectionAndMainWindows, TheFiltersNarrowTheSoundsByWaveFolderTagAndMicrotuning)
{
    // Two banks in two folders; program 3 of the first gets a tuning of its own and a tag.
    auto first = bank;
    // Gives this one program tuning 5, so that the microtuning filter has a known match.
    first.program(2).setProgramTuningIndex(5);
    const auto second = testsupport::soundLibrary(64);
    for (const auto& [folder, content] :
         {std::pair{"one", static_cast<const p40716_data::LibraryData*>(&first)}, std::pair{"two", &second}})
    {
        const auto place = files.getFolder().getChildFile(folder);
        place.createDirectory();
        ASSERT_EQ(p40716_file::LibraryFileWriter(*content).write(place.getChildFile("bank.qrvllib")), 0);
    }
    feed.addFiles({files.getFolder().getChildFile("one"), files.getFolder().getChildFile("two")});
    collection().getBrowser()->refresh();
    waitForTheCollection();
    ASSERT_EQ(collection().getTable().getNumRows(), 200);
    const auto idOf = [](const p40716_data::ProgramData& program)
    {
        return p40716_collection::SoundIdentity::idOf(
            p40716_collection::SoundIdentity::soundOf(program.getImage()));
    };
    collection().getBrowser()->toggleTag({idOf(first.program(2))}, "keep");
    collection().getBrowser()->refresh();
    waitForTheCollection();

    auto& filters = collection().getFilters();
    // The ids are sorted so that the comparison ignores the table's order.
    const auto shownIds = [this]
    {
        juce::StringArray ids;
        for (const auto& sound : collection().getBrowser()->getSounds())
            ids.add(sound.id);
        ids.sort(false);
        return ids;
    };
    // Picks the item by its text with a synchronous notification, so the filter change runs at
    // once, then waits for the answer. A missing item is reported without stopping the test.
    const auto choose = [this](juce::ComboBox& box, const juce::String& text)
    {
        for (int index = 0; index < box.getNumItems(); ++index)
            if (box.getItemText(index) == text)
            {
                box.setSelectedItemIndex(index, juce::sendNotificationSync);
                waitForTheCollection();
                return;
            }
        ADD_FAILURE() << "no item " << text << " in " << box.getName();
    };

    // A folder: only the sounds of the file in it.
    ASSERT_EQ(filters.getSourceBox().getNumItems(), 4) << "any, the quarvel, two folders";
    // The four items are expected to be any source, the quarvel, and the two folders; choosing
    // folder two must show exactly its 100 sounds.
    choose(filters.getSourceBox(), files.getFolder().getChildFile("two").getFullPathName());
    juce::StringArray expected;
    for (int i = 0; i < 100; ++i)
        expected.add(idOf(second.program(i)));
    expected.sort(false);
    EXPECT_EQ(shownIds(), expected);

    // And a wave: those of them with a triangle on either oscillator.
    choose(filters.getWaveBox(), "TRI");
    // The expected set comes from searching the same database directly for folder two with wave
    // set to 1. A count between 1 and 99 shows that the wave filter narrows the folder; the limit
    // of 1000 keeps the search from cutting any sounds off.
    p40716_collection::SearchQuery query;
    query.source = files.getFolder().getChildFile("two").getFullPathName();
    query.wave = 1;
    query.limit = 1000;
    p40716_collection::SoundCollection store;
    ASSERT_FALSE(store.open(files.getFolder().getChildFile("Collection.sqlite")).failed());
    const auto found = [&store](const p40716_collection::SearchQuery& asked)
    {
        juce::StringArray ids;
        for (const auto& sound : p40716_collection::CollectionQuestions(store).search(asked))
            ids.add(sound.id);
        ids.sort(false);
        return ids;
    };
    const auto triangles = found(query);
    EXPECT_GT(triangles.size(), 0);
    EXPECT_LT(triangles.size(), 100);
    EXPECT_EQ(shownIds(), triangles);

    // Back to any folder and wave; the tag finds program 3 alone, the microtuning it and the
    // sounds whose bytes happen to say the same.
    choose(filters.getSourceBox(), localizedText("CollectionAnySource"));
    choose(filters.getWaveBox(), localizedText("CollectionAnyWave"));
    EXPECT_EQ(collection().getTable().getNumRows(), 200);
    choose(filters.getTagBox(), "keep");
    EXPECT_EQ(shownIds(), juce::StringArray({idOf(first.program(2))}));
    choose(filters.getTagBox(), localizedText("CollectionAnyTag"));
    // The tuning filter is checked against a direct query for tuning 5. It must include the
    // retuned program and stay under 20, because other sounds can carry the same bytes.
    choose(filters.getTuningBox(), p40716_ui::tuningChoices::name(5));
    query = {};
    query.tuning = 5;
    query.limit = 1000;
    EXPECT_EQ(shownIds(), found(query));
    EXPECT_TRUE(shownIds().contains(idOf(first.program(2))));
    EXPECT_LT(shownIds().size(), 20);
}

TEST_F(CollectionAndMainWindows, WhatAnAddSkippedIsListedWithWhyBesideTheList)
{
    const auto folder = files.getFolder().getChildFile("mixed");
    folder.createDirectory();
    ASSERT_EQ(p40716_file::LibraryFileWriter(bank).write(folder.getChildFile("good.qrvllib")), 0);
    const auto broken = folder.getChildFile("broken.qrvllib");
    ASSERT_TRUE(broken.replaceWithText("not a library"));
    // The component reports the count of skipped files in its status line and lists the reasons in
    // its details text.
    collection().addPaths({folder});
    ASSERT_TRUE(testsupport::waitUntil(
        [this]
        {
            testsupport::pumpMessages();
            return collection().getStatus().getText().contains("1 skipped");
        },
        30000))
        << collection().getStatus().getText();
    const auto listed = collection().getDetails().getText();
    EXPECT_TRUE(listed.startsWith("Not added:")) << listed;
    // The text after the broken file's full path and a colon must be non-empty, and the good file
    // must not appear in the list.
    const auto line = listed.fromFirstOccurrenceOf(broken.getFullPathName() + ": ", false, false);
    EXPECT_TRUE(line.trim().isNotEmpty()) << "the reason follows the file: " << listed;
    EXPECT_FALSE(listed.contains("good.qrvllib"));
}
} // namespace
