/*
 * Renders every window and dialog in both interface languages and measures each text drawn in it.
 * show builds the component for a Window value. Simple dialogs are built alone and kept in shown.
 * The communication dialog, main window, preset window and duplicates view need more setup, held
 * in fixture members that TearDown releases in order. ReadableText compares each measured contrast
 * with 4.5. JapaneseWalk reuses show to look for English words that are neither fixed captions nor
 * the user's data.
 */
#include "PresetWindowTesting.h"
#include "ScopedUiLanguage.h"
#include "TextContrast.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "file/p40716/LibraryFileWriter.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SoundLibraries.h"
#include "ui/communication/DialogWithNoCloseButton.h"
#include "ui/communication/MidiCommunicationDialog.h"
#include "ui/dialog/AlertDialogComponent.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/collection/CollectionComponent.h"
#include "ui/p40716/dialog/AboutComponent.h"
#include "ui/p40716/dialog/BackupChooserComponent.h"
#include "ui/p40716/dialog/ComparisonComponent.h"
#include "ui/p40716/dialog/PlaceHistoryComponent.h"
#include "ui/p40716/dialog/PreferencesEditComponent.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/dialog/WriteWarningComponent.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/preset/PresetWindow.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"
#include "ui/p40716/tuning/TuningImportComponent.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"
#include "ui/p40716/tuningeditor/TuningEditComponent.h"
#include "ui/programlist/ProgramListComponent.h"

#include <gtest/gtest.h>

// Every window and dialog of the program, in both languages, rendered as the screen shows it
// (each in the look it takes by itself, whatever the framework's default look is):
// each of its texts must stand out from what is drawn behind it by at least the contrast that
// WCAG 2 asks of body text, 4.5:1.
namespace
{
using p40716_application::UiLanguage;
namespace keys = p40716_preferences::keys;

constexpr double minimumContrast = 4.5;

// Both case lists walk the integer values from 0 to centBoxBeingTyped, so a value added after
// centBoxBeingTyped would never be tested unless those bounds change.
enum class Window
{
    communicationRunning,
    communicationFailed,
    communicationSucceeded,
    preferences,
    about,
    writeWarning,
    rename,
    presetInformation,
    tuningImport,
    programTuning,
    tuningTemplate,
    comparison,
    backupChooser,
    message,
    question,
    presetWindow,
    placeHistory,
    collectionWindow,
    collectionDuplicates, // sounds, a coloured tag and the near duplicates' list
    programListPage,
    microtuningPage,
    renameEditorOpen,
    centBoxBeingTyped, // the last row of the table
};

// These strings serve both as printed parameter names and as parts of gtest instance names, so
// each must be unique and made of letters and digits. "?" is returned only for a value with no
// case.
const char* nameOf(Window window)
{
    switch (window)
    {
    case Window::communicationRunning:
        return "CommunicationRunning";
    case Window::communicationFailed:
        return "CommunicationFailed";
    case Window::communicationSucceeded:
        return "CommunicationSucceeded";
    case Window::preferences:
        return "Preferences";
    case Window::about:
        return "About";
    case Window::writeWarning:
        return "WriteWarning";
    case Window::rename:
        return "Rename";
    case Window::presetInformation:
        return "PresetInformation";
    case Window::tuningImport:
        return "TuningImport";
    case Window::programTuning:
        return "ProgramTuning";
    case Window::tuningTemplate:
        return "TuningTemplate";
    case Window::comparison:
        return "Comparison";
    case Window::backupChooser:
        return "BackupChooser";
    case Window::message:
        return "MessageBox";
    case Window::question:
        return "YesNoCancelBox";
    case Window::presetWindow:
        return "PresetWindow";
    case Window::placeHistory:
        return "PlaceHistory";
    case Window::collectionWindow:
        return "CollectionWindow";
    case Window::collectionDuplicates:
        return "CollectionDuplicates";
    case Window::programListPage:
        return "MainWindowProgramList";
    case Window::microtuningPage:
        return "MainWindowMicrotuning";
    case Window::renameEditorOpen:
        return "MainWindowRenameEditor";
    case Window::centBoxBeingTyped:
        return "MainWindowCentBoxTyping";
    }
    return "?";
}

struct ReadableCase
{
    Window window;
    UiLanguage language;
};

void PrintTo(const ReadableCase& row, std::ostream* out)
{
    *out << nameOf(row.window) << (row.language == UiLanguage::japanese ? ", Japanese" : ", English");
}

// The instance name is the window's name followed by the language's name from testsupport.
std::string windowCaseName(const testing::TestParamInfo<ReadableCase>& info)
{
    return std::string(nameOf(info.param.window)) + testsupport::nameOf(info.param.language);
}

// A process that only publishes what the test sets.
class ShownProcess : public midi::MidiCommunicationProcess
{
public:
    // execute reports success at once without any MIDI traffic. The message, detail and progress
    // the dialog shows come only from the setters called in showCommunication.
    midi::MidiCommunicationError execute() override { return midi::MidiCommunicationErrorCode::NoError; }
    bool isSucceeded(int code) override { return code == midi::MidiCommunicationErrorCode::NoError; }
    juce::String getTitle() override { return localizedText("ConnectionReceiveLibraryTitle"); }
    bool canCancel() override { return true; }
};

// Searches depth first: each child is tested before its own children, and the first match in child
// order wins. Returns nullptr when nothing matches.
template <typename Found>
Found* findChild(juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* found = dynamic_cast<Found*>(child))
            return found;
        if (auto* deeper = findChild<Found>(*child))
            return deeper;
    }
    return nullptr;
}
} // namespace

class ReadableText : public testsupport::PresetWindowFixture, public testing::WithParamInterface<ReadableCase>
{
protected:
    // The language is set after the base setup but before any window is built, so every window
    // reads its texts in that language.
    void SetUp() override
    {
        testsupport::PresetWindowFixture::SetUp();
        language = std::make_unique<testsupport::ScopedUiLanguage>(GetParam().language);
        installFactoryPresets();
    }

    // Kept dialogs go first, before the state they read. The feed is uninstalled before it is
    // freed so the installed pointer never outlives it. The communication window goes before the
    // dialog it only borrows as content. The language is restored last, once every window is gone.
    void TearDown() override
    {
        shown.clear();
        p40716_application::CollectionFeed::install(nullptr);
        feed.reset();
        window.reset();
        communicationWindow.reset();
        communication.reset();
        language.reset();
        testsupport::PresetWindowFixture::TearDown();
    }

    // The component to measure: what the window or dialog shows.
    juce::Component& show(Window which);

    // Takes ownership so the component lives until TearDown, and returns a reference to the stored
    // one.
    juce::Component& keep(std::unique_ptr<juce::Component> component)
    {
        shown.push_back(std::move(component));
        return *shown.back();
    }

    juce::Component& showCommunication(Window which);
    juce::Component& showMainWindow(Window which);
    juce::Component& showCollectionDuplicates();

    std::unique_ptr<testsupport::ScopedUiLanguage> language;
    std::vector<std::unique_ptr<juce::Component>> shown;

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    std::unique_ptr<testsupport::ExchangeRig> rig;
    ShownProcess process;
    // Owned here rather than by its window, which takes it as non-owned content.
    std::unique_ptr<midi::MidiCommunicationDialog> communication;
    std::unique_ptr<midi::DialogWithNoCloseButton> communicationWindow;
    std::unique_ptr<MainAppWindow> window;
    testsupport::ScopedTemporaryFolder collectionFolder;
    std::unique_ptr<p40716_application::CollectionFeed> feed;
    // Only showCollectionDuplicates sets this row text, which JapaneseWalk checks on its own.
    juce::String nearRowText;
};

juce::Component& ReadableText::showCollectionDuplicates()
{
    // Two banks: a copy under another name, a near copy, a favourite with a coloured tag.
    feed = std::make_unique<p40716_application::CollectionFeed>(
        collectionFolder.getFolder().getChildFile("Collection.sqlite"));
    p40716_application::CollectionFeed::install(feed.get());
    // The sounds' names are numbers: every letter the lists show is then one of the window's.
    const auto numbered = [](int seed)
    {
        auto made = testsupport::soundLibrary(seed);
        for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
            made.program(i).setName(juce::String(seed) + "-" + juce::String(i + 1));
        return made;
    };
    // Bank 71 is copied into bank 72 only at two places. Program 4 is the same sound under the
    // name "500", and program 7 has its sound bytes changed, making it a near copy.
    const auto bank = numbered(71);
    auto copies = numbered(72);
    copies.program(4) = bank.program(4);
    copies.program(4).setName("500");
    copies.program(7) = bank.program(7);
    testsupport::changeSoundBytes(copies.program(7), 2);
    juce::Array<juce::File> files;
    // The second pointer is cast to const so that both pairs have the same type, which the braced
    // list needs; bank is const and copies is not.
    for (const auto& [name, content] :
         {std::pair{"a.qrvllib", &bank},
          std::pair{"b.qrvllib", static_cast<const p40716_data::LibraryData*>(&copies)}})
    {
        files.add(collectionFolder.getFolder().getChildFile(name));
        p40716_file::LibraryFileWriter(*content).write(files.getLast());
    }
    feed->addFiles(files);
    auto& collection =
        dynamic_cast<CollectionComponent&>(keep(std::make_unique<CollectionComponent>(preferences())));
    collection.setSize(900, 600);
    // Pumps messages until the feed is done and the browser is no longer asking, at most 100 turns
    // so it cannot hang. A final pump handles what completion posted.
    const auto settle = [&]
    {
        for (int turn = 0; turn < 100 && (!feed->waitUntilDone(0) || collection.getBrowser()->isAsking());
             ++turn)
            testsupport::pumpMessages();
        testsupport::pumpMessages();
    };
    settle();
    // Derives the identity of one of bank's sounds from its image, which the browser's tag and
    // favourite calls take.
    const auto bankSound = [&](int index)
    {
        return p40716_collection::SoundIdentity::idOf(
            p40716_collection::SoundIdentity::soundOf(bank.program(index).getImage()));
    };
    // The tag, its colour and the favourite mark go on program 4, the sound with an exact copy, so
    // the duplicate row shows them.
    collection.getBrowser()->toggleTag({bankSound(4)}, "warm");
    collection.getBrowser()->setTagColour("warm", 0xff4a90d9u);
    collection.getBrowser()->setFavourite({bankSound(4)}, true);
    // The synchronous notification runs the switch's listeners before settle pumps.
    collection.getDuplicatesSwitch().setToggleState(true, juce::sendNotificationSync);
    settle();
    collection.getTable().selectRow(0);
    settle();
    // Only program 4's exact copy forms a duplicate row. Program 7's changed copy appears only in
    // the near-duplicates list of the selected row.
    EXPECT_EQ(collection.getTable().getNumRows(), 1) << "the copy";
    EXPECT_TRUE(collection.getNearDuplicates().isVisible());
    EXPECT_EQ(collection.getNearDuplicates().getList().getModel()->getNumRows(), 1) << "the near copy";
    // The list paints its rows itself: their texts are read from it.
    nearRowText = collection.getNearDuplicates().rowText(0);
    return collection;
}

juce::Component& ReadableText::showCommunication(Window which)
{
    // A fresh rig is built on each call from the fixture's scheduler and fake clock.
    rig = std::make_unique<testsupport::ExchangeRig>(scheduler, clock);
    // Kept open after success, as exchanges started from the menus are.
    const bool keepOpen = which == Window::communicationSucceeded;
    communication = std::make_unique<midi::MidiCommunicationDialog>(process, keepOpen, *rig->deviceManager);
    communicationWindow =
        std::make_unique<midi::DialogWithNoCloseButton>(process.getTitle(), juce::Colour(ui::palette::page));
    // true sizes the window to the dialog. Ownership stays with communication, which is why
    // TearDown frees the window first.
    communicationWindow->setContentNonOwned(communication.get(), true);

    switch (which)
    {
    case Window::communicationRunning:
        process.setMessage(localizedText("CommunicationProcessReceiveLibrary"));
        process.setDetail(localizedText("MidiCommunicationErrorTimeoutDetail"));
        process.setProgress(0.4f);
        communication->processUpdated();
        break;
    case Window::communicationFailed:
        // No synthesizer: the ports cannot be opened.
        communication->handleAsyncUpdate();
        break;
    // Only communicationSucceeded reaches here, because show routes just the three communication
    // values to this method. The exchange lock is entered before communicationFinished is called.
    default:
        process.setMessage(localizedText("MidiCommunicationNoError"));
        process.setProgress(1.0f);
        communication->processUpdated();
        rig->deviceManager->getExchangeLock().enter();
        communication->communicationFinished();
        break;
    }
    return *communicationWindow;
}

juce::Component& ReadableText::showMainWindow(Window which)
{
    // The row height is stored before the window is built, so the list is created with that
    // height.
    preferences().setInt(keys::programListHeight, rowHeight);
    window = std::make_unique<MainAppWindow>(preferences());
    auto& content = *dynamic_cast<MainComponent*>(window->getContentComponent());
    if (which == Window::microtuningPage || which == Window::centBoxBeingTyped)
        content.getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();

    if (which == Window::renameEditorOpen)
    {
        auto& table = findChild<ProgramListComponent>(content)->getTable();
        // Opens the first label found in row 2 for editing. If the row holds no label, the window
        // is measured as it is.
        auto* nameLabel = findChild<juce::Label>(*table.getComponentForRowNumber(2));
        if (nameLabel != nullptr)
            nameLabel->showEditor();
    }
    if (which == Window::centBoxBeingTyped)
    {
        // E's cents on a white key and C#'s on a black one, each with its editor open.
        for (const int key : {4, 1})
        {
            auto& box = findChild<TuningEditComponent>(content)->getCentBox(key);
            if (auto* label = findChild<juce::Label>(box))
            {
                label->showEditor();
                if (auto* editor = label->getCurrentTextEditor())
                    editor->setText("12", false);
            }
        }
        // Pumping lets both open editors draw their typed text before measuring.
        testsupport::pumpMessages();
    }
    return *window;
}

juce::Component& ReadableText::show(Window which)
{
    switch (which)
    {
    case Window::communicationRunning:
    case Window::communicationFailed:
    case Window::communicationSucceeded:
        return showCommunication(which);
    // Each simple dialog is built on its own with fixed inputs and handed to keep, so it lives
    // until TearDown.
    case Window::preferences:
        return keep(std::make_unique<PreferencesEditComponent>(
            preferences(), juce::StringArray{"quarvel - MIDI IN"}, juce::StringArray{"quarvel - MIDI OUT"},
            *application::PreferencesDataChangeBroadcaster::getInstance()));
    case Window::about:
        return keep(std::make_unique<AboutComponent>());
    case Window::writeWarning:
        return keep(std::make_unique<WriteWarningComponent>(preferences()));
    case Window::rename:
        return keep(std::make_unique<ProgramNameEditComponent>("Bass 1"));
    case Window::presetInformation:
        return keep(std::make_unique<PresetInformationEditComponent>());
    case Window::tuningImport:
        return keep(std::make_unique<TuningImportComponent>());
    case Window::programTuning:
        return keep(std::make_unique<ProgramTuningEditComponent>());
    case Window::tuningTemplate:
        return keep(std::make_unique<TuningTemplateComponent>());
    case Window::comparison:
    {
        // A default library is compared with itself, so the dialog's rows and summary come from
        // identical contents.
        const auto library = p40716_data::LibraryData();
        const auto comparison =
            p40716_data::LibraryComparison::compare(p40716_data::LibraryContents::whole(library, false),
                                                    p40716_data::LibraryContents::whole(library, false));
        return keep(std::make_unique<ComparisonComponent>(
            p40716_application::comparisonRows(comparison, library, library),
            p40716_application::comparisonSummary(comparison)));
    }
    case Window::backupChooser:
        return keep(std::make_unique<BackupChooserComponent>(
            std::vector<p40716_application::BackupEntry>{
                {juce::File("/b/x.qrvllib"), juce::Time(), "Write all"}},
            juce::File("/b")));
    case Window::message:
        return keep(
            std::make_unique<AlertDialogComponent>(0, localizedText("ConnectionErrorNotFoundquarvel")));
    case Window::question:
        return keep(std::make_unique<AlertDialogComponent>(2, localizedText("WriteWarningDialogLine1")));
    case Window::presetWindow:
    {
        // The preset window is opened through the manager. Its tree's first top item is then
        // opened so that nested rows are drawn and measured too.
        manager().openPresetWindow();
        testsupport::pumpMessages();
        auto* presetWindow = manager().getPresetWindow();
        auto& tree = treeOf(presetWindow->getPresetList());
        tree.getRootItem()->getSubItem(0)->setOpen(true);
        testsupport::pumpMessages();
        return *presetWindow;
    }
    case Window::placeHistory:
    {
        // History for program index 4 with two versions, the second marked changed, so both plain
        // and changed rows are drawn.
        auto history = std::make_unique<PlaceHistoryComponent>(4, p40716_data::ProgramData());
        p40716_collection::PlaceVersion first, second;
        first.seen = juce::Time(2026, 0, 2, 10, 0);
        first.name = "Old Bass";
        second.seen = juce::Time(2026, 0, 3, 10, 0);
        second.name = "New Bass";
        second.changed = true;
        history->setVersions({first, second});
        return keep(std::move(history));
    }
    case Window::collectionWindow:
        // Without a collection it says so; its switches and field show all the same.
        return keep(std::make_unique<CollectionComponent>(preferences()));
    case Window::collectionDuplicates:
        return showCollectionDuplicates();
    case Window::programListPage:
    case Window::microtuningPage:
    case Window::renameEditorOpen:
    case Window::centBoxBeingTyped:
        return showMainWindow(which);
    }
    // Reached only for a value with no case. The empty component then fails the test with "no text
    // found".
    return keep(std::make_unique<juce::Component>());
}

TEST_P(ReadableText, EveryTextStandsOutFromWhatIsBehindIt)
{
    auto& root = show(GetParam().window);
    // measureTexts gives each text with its place, area and contrast against what is drawn behind
    // it.
    const auto texts = testsupport::measureTexts(root);

    // An empty result fails at once, since a window with no texts found would otherwise pass every
    // check.
    ASSERT_FALSE(texts.empty()) << "no text found";
    for (const auto& text : texts)
        EXPECT_GE(text.contrast, minimumContrast)
            << text.where << " \"" << text.text << "\" at " << text.area.toString();
}

namespace
{
// Pairs each of the 23 windows with each of the two languages, giving 46 cases.
std::vector<ReadableCase> everyWindowInEveryLanguage()
{
    std::vector<ReadableCase> cases;
    for (auto language : {UiLanguage::english, UiLanguage::japanese})
        for (int window = 0; window <= static_cast<int>(Window::centBoxBeingTyped); ++window)
            cases.push_back({static_cast<Window>(window), language});
    return cases;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, ReadableText, testing::ValuesIn(everyWindowInEveryLanguage()),
                         windowCaseName);

TEST(ContrastRatio, FollowsTheWcagFormula)
{
    // The ratio is (L1 + 0.05) / (L2 + 0.05). Black on white gives 1.05 / 0.05 = 21, and any
    // colour on itself gives 1.
    EXPECT_NEAR(testsupport::contrastRatio(juce::Colours::black, juce::Colours::white), 21.0, 1e-9);
    EXPECT_NEAR(testsupport::contrastRatio(juce::Colours::white, juce::Colours::white), 1.0, 1e-9);
    // #777777 on white is the grey just below the body text limit.
    EXPECT_NEAR(testsupport::contrastRatio(juce::Colour(0xff777777), juce::Colours::white), 4.48, 0.01);
}

// Every window in Japanese: a text of ours that is still English is a fault. What may stay in
// Latin letters are the described fixed texts (the device's page and button names, the list's
// column captions and values), product and tuning names, and the program names of the data.
class JapaneseWalk : public ReadableText
{
};

namespace
{
// Matches whole words and is case sensitive, so "Ok" would not pass where "OK" does.
bool isFixedLatinWord(const juce::String& word)
{
    static const juce::StringArray fixed{// Product, maker and data.
                                         "quarvel", "VALTOR", "Librarian", "Sound", "Init", "Program",
                                         "Copyright", "All", "rights", "reserved",
                                         // The device's page, button and column captions and values.
                                         "PROGRAM", "LIST", "MICROTUNING", "WRITE", "ALL", "RECEIVE", "NAME",
                                         "VCO", "VCO1", "VCO2", "WAVE", "SLIDER", "ASSIGN", "SAW", "PITCH",
                                         "BEND", "Prog", "Preset", "RECEIVE", "INITIALIZE", "TEMPLATE",
                                         "USER", "SCALE", "OCTAVE", "OK",
                                         // Tuning names.
                                         "Equal", "Temp", "MIDI",
                                         // The device's own setting "MIDI Filter SysEx".
                                         "Filter", "SysEx"};
    return fixed.contains(word);
}

// What the user's data and files put on the screen: the current program's name in the header's
// display, the preset tree's rows, the text fields (a program's name being edited), paths.
bool isTheUsersData(const juce::String& where, const juce::String& text)
{
    return where.contains("DisplayComponent 'new component'") || where.contains("'Preset List'") ||
           where.contains("'Details'") || where.contains("TextEditorE 'new text editor'") ||
           text.startsWith("/") ||
           (text.length() > 2 && text[1] == ':' && (text[2] == '\\' || text[2] == '/'));
}

// Splits the text into runs of ASCII letters, and the appended space ends the last run. Runs of
// one letter and fixed words are dropped. For example, "Edit Tuning OK" gives "Edit" and "Tuning".
juce::StringArray englishWordsOf(const juce::String& text)
{
    juce::StringArray words;
    juce::String word;
    for (auto character : text + " ")
    {
        if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'))
            word += character;
        else
        {
            if (word.length() >= 2 && !isFixedLatinWord(word))
                words.add(word);
            word.clear();
        }
    }
    return words;
}

// Gives the same 23 windows as the other list, each in Japanese only.
std::vector<ReadableCase> everyWindowInJapanese()
{
    std::vector<ReadableCase> cases;
    for (int window = 0; window <= static_cast<int>(Window::centBoxBeingTyped); ++window)
        cases.push_back({static_cast<Window>(window), UiLanguage::japanese});
    return cases;
}
} // namespace

TEST_P(JapaneseWalk, ShowsNoTextOfOursInEnglish)
{
    auto& root = show(GetParam().window);
    const auto texts = testsupport::measureTexts(root);

    ASSERT_FALSE(texts.empty()) << "no text found";
    // The near-duplicate row is checked apart from the measured texts, since the list paints its
    // rows itself.
    EXPECT_TRUE(englishWordsOf(nearRowText).isEmpty())
        << "the near duplicates' row \"" << nearRowText << "\"";
    for (const auto& text : texts)
        if (!isTheUsersData(text.where, text.text))
        {
            EXPECT_TRUE(englishWordsOf(text.text).isEmpty())
                << text.where << " \"" << text.text
                << "\": " << englishWordsOf(text.text).joinIntoString(" ");
        }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, JapaneseWalk, testing::ValuesIn(everyWindowInJapanese()),
                         windowCaseName);
