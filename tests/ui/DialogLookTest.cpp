/*
 * Shows each of the program's dialogs in a ProgramDialogWindow, in English and in Japanese, and
 * checks its title bar, its colours, its size and where the content's children lie. everyDialog()
 * lists the cases as factories, and everyDialogInEveryLanguage() pairs each index with each
 * language. The fixture's SetUp looks the case up by index, sets the language, builds the content
 * and the window, and pumps messages so that the peer and the layout exist before any check. A
 * second group opens the preset window and the collection component at several sizes and checks
 * that every part lies inside its parent.
 */
#include "PartsInside.h"
#include "PresetWindowTesting.h"
#include "ScopedUiLanguage.h"
#include "app/text/LocalizedText.h"
#include "support/MessagePump.h"
#include "ui/dialog/AlertDialogComponent.h"
#include "ui/dialog/ProgramDialogWindow.h"
#include "ui/dialog/TextQuestionComponent.h"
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
#include "ui/p40716/preset/PresetWindow.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"
#include "ui/p40716/tuning/TuningImportComponent.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include <functional>
#include <gtest/gtest.h>

// Every dialog of the program in the window it shows in, in both languages, rendered as the
// screen shows it: a title bar of the program's palette with the whole title and only a close
// button, the page, the buttons and the outline in the main window's colours, the window exactly
// around its content, the content's parts inside it with margins and no empty band below them.
namespace dialog_look
{
using p40716_application::UiLanguage;

// titleKey is looked up with localizedText in SetUp, which replaces "%1" with "005"; make builds
// new content for each test.
struct DialogCase
{
    const char* name;
    const char* titleKey;
    std::function<std::unique_ptr<juce::Component>()> make;
};

// The smallest margin between a dialog's parts and its edges, and the largest band below its
// lowest part.
constexpr int smallestMargin = 8;
// The content's height minus the bottom of its lowest visible child must not exceed this: content
// 200 high whose lowest child ends at 180 leaves a band of 20 and passes.
constexpr int largestBandBelow = 24;

// Called anew by the case list, by caseName and by SetUp, so the order here must stay the same: a
// case holds only an index into this list.
std::vector<DialogCase> everyDialog()
{
    // The Preferences and WriteWarning factories capture this by reference, so the singleton's
    // object must still exist whenever make runs.
    auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    return {
        {"About", "AboutDialogTitle", [] { return std::make_unique<AboutComponent>(); }},
        {"Preferences", "PreferencesDialogTitle",
         [&preferences]
         {
             // One input port name and one output port name give each port list a single entry.
             return std::make_unique<PreferencesEditComponent>(
                 preferences, juce::StringArray{"quarvel - MIDI IN"}, juce::StringArray{"quarvel - MIDI OUT"},
                 *application::PreferencesDataChangeBroadcaster::getInstance());
         }},
        {"WriteWarning", "WriteWarningDialogTitle",
         [&preferences] { return std::make_unique<WriteWarningComponent>(preferences); }},
        {"Rename", "ProgramNameDialogTitle",
         [] { return std::make_unique<ProgramNameEditComponent>("Bass 1"); }},
        {"PresetInformation", "PresetInformationEditTitle",
         [] { return std::make_unique<PresetInformationEditComponent>(); }},
        {"TuningImport", "ImportTuningDialogTitle", [] { return std::make_unique<TuningImportComponent>(); }},
        {"ProgramTuning", "ProgramTuningDialogTitle",
         [] { return std::make_unique<ProgramTuningEditComponent>(); }},
        {"TuningTemplate", "TuningTemplateDialogTitle",
         [] { return std::make_unique<TuningTemplateComponent>(); }},
        {"Comparison", "ComparisonDialogTitle",
         []
         {
             // A default library is compared with itself, so both sides of the comparison hold the
             // same contents.
             const auto library = p40716_data::LibraryData();
             const auto comparison =
                 p40716_data::LibraryComparison::compare(p40716_data::LibraryContents::whole(library, false),
                                                         p40716_data::LibraryContents::whole(library, false));
             return std::make_unique<ComparisonComponent>(
                 p40716_application::comparisonRows(comparison, library, library),
                 p40716_application::comparisonSummary(comparison));
         }},
        {"BackupChooser", "OpenBackupDialogTitle",
         []
         {
             // A single backup entry, with a default Time, inside the folder passed as the second
             // argument.
             return std::make_unique<BackupChooserComponent>(
                 std::vector<p40716_application::BackupEntry>{
                     {juce::File("/b/x.qrvllib"), juce::Time(), "Write all"}},
                 juce::File("/b"));
         }},
        {"PlaceHistory", "PlaceHistoryTitle",
         [] { return std::make_unique<PlaceHistoryComponent>(4, p40716_data::ProgramData()); }},
        {"MessageBox", "CommonErrorDialogTitle",
         []
         {
             // The three AlertDialogComponent kinds (message, okCancel, yesNoCancel) each get a
             // localized message, so the boxes are laid out around real text in both languages.
             return std::make_unique<AlertDialogComponent>(AlertDialogComponent::message,
                                                           localizedText("ConnectionErrorNotFoundquarvel"));
         }},
        {"OkCancelBox", "UninstallPresetsCheckTitle",
         []
         {
             return std::make_unique<AlertDialogComponent>(AlertDialogComponent::okCancel,
                                                           localizedText("UninstallPresetsCheckMessage"));
         }},
        {"YesNoCancelBox", "WriteWarningDialogTitle",
         []
         {
             return std::make_unique<AlertDialogComponent>(AlertDialogComponent::yesNoCancel,
                                                           localizedText("WriteWarningDialogLine1"));
         }},
        {"TagName", "CollectionMenuRenameTag",
         [] { return std::make_unique<ui::TextQuestionComponent>("drums"); }},
    };
}

// The dialog is an index into everyDialog() rather than a copy, so the case stays a plain value
// and SetUp fetches the factory itself.
struct LookCase
{
    int dialog;
    UiLanguage language;
};

// All English cases come first, then all Japanese ones; the fifteen dialogs listed give thirty
// cases.
std::vector<LookCase> everyDialogInEveryLanguage()
{
    std::vector<LookCase> cases;
    // Only the list's size is used here; its factories are built but none of them runs.
    const auto count = static_cast<int>(everyDialog().size());
    for (const auto language : {UiLanguage::english, UiLanguage::japanese})
        for (int i = 0; i < count; ++i)
            cases.push_back({i, language});
    return cases;
}

std::string caseName(const testing::TestParamInfo<LookCase>& info)
{
    // Each dialog's name is joined with the language's name so that every case's test name is
    // unique, as gtest requires.
    return std::string(everyDialog()[static_cast<size_t>(info.param.dialog)].name) +
           testsupport::nameOf(info.param.language);
}

// The first button that can be pressed (one switched off is drawn lighter).
juce::TextButton* firstTextButton(juce::Component& parent)
{
    // Searches depth first in child order, checking a child before its descendants.
    for (auto* child : parent.getChildren())
    {
        // Hidden and disabled buttons are passed over because a disabled one is drawn lighter and
        // would not show the button face colour.
        if (auto* button = dynamic_cast<juce::TextButton*>(child);
            button != nullptr && button->isVisible() && button->isEnabled())
            return button;
        if (auto* deeper = firstTextButton(*child))
            return deeper;
    }
    return nullptr;
}

juce::String hex(juce::Colour colour)
{
    // Hex without alpha, so a failed comparison prints readable colours and alpha plays no part in
    // it.
    return colour.toDisplayString(false);
}

// The same colour but for the smoothing of a drawn line's edge.
bool nearly(juce::Colour shown, juce::Colour expected)
{
    // Each channel may differ by at most 8: shown (250,250,250) against expected (255,255,255)
    // passes, and alpha is ignored.
    constexpr int tolerance = 8;
    return std::abs(shown.getRed() - expected.getRed()) <= tolerance &&
           std::abs(shown.getGreen() - expected.getGreen()) <= tolerance &&
           std::abs(shown.getBlue() - expected.getBlue()) <= tolerance;
}
} // namespace dialog_look

using namespace dialog_look;

class DialogLook : public testsupport::PresetWindowFixture, public testing::WithParamInterface<LookCase>
{
protected:
    void SetUp() override
    {
        testsupport::PresetWindowFixture::SetUp();
        // The language is set before the title and the content are built, so both use that
        // language's text.
        language = std::make_unique<testsupport::ScopedUiLanguage>(GetParam().language);
        dialog = everyDialog()[static_cast<size_t>(GetParam().dialog)];
        // "%1" is filled with a sample number so that a title with a placeholder is measured at a
        // realistic width.
        title = localizedText(dialog.titleKey).replace("%1", "005");
        content = dialog.make();
        window = std::make_unique<ui::ProgramDialogWindow>(title, *content);
        window->setVisible(true);
        // Pumping lets the window get its peer and lay out its content before the tests read
        // either.
        testsupport::pumpMessages();
    }

    void TearDown() override
    {
        // Released in the reverse order of SetUp; the window, which was given the content by
        // reference, goes before the content.
        window.reset();
        content.reset();
        language.reset();
        testsupport::PresetWindowFixture::TearDown();
    }

    std::unique_ptr<testsupport::ScopedUiLanguage> language;
    DialogCase dialog;
    juce::String title;
    std::unique_ptr<juce::Component> content;
    std::unique_ptr<ui::ProgramDialogWindow> window;
};

TEST_P(DialogLook, HasTheProgramsTitleBarWithOnlyACloseButtonAndTheWholeTitle)
{
    // The window manager is asked for no frame at all, so it draws no buttons of its own.
    EXPECT_FALSE(window->isUsingNativeTitleBar());
    ASSERT_NE(window->getPeer(), nullptr);
    // Each flag is ANDed out separately, so a failure names the one frame feature that was asked
    // for.
    const auto style = window->getPeer()->getStyleFlags();
    EXPECT_EQ(style & juce::ComponentPeer::windowHasTitleBar, 0);
    EXPECT_EQ(style & juce::ComponentPeer::windowHasMinimiseButton, 0);
    EXPECT_EQ(style & juce::ComponentPeer::windowHasMaximiseButton, 0);
    EXPECT_EQ(window->getMinimiseButton(), nullptr);
    EXPECT_EQ(window->getMaximiseButton(), nullptr);
    ASSERT_NE(window->getCloseButton(), nullptr);
    EXPECT_TRUE(window->getCloseButton()->isVisible());

    const auto bar = window->getTitleBarArea();
    EXPECT_EQ(bar.getHeight(), ui::ProgramDialogWindow::titleBarHeight);
    const auto titleArea = ui::ApplicationLookAndFeel::titleTextArea(bar.getWidth(), bar.getHeight());
    // The title's width in the title bar's font must fit the text area computed for this bar's
    // size, or the title would be cut short.
    EXPECT_LE(ui::ApplicationLookAndFeel::titleBarFont().getStringWidthFloat(title),
              (float)titleArea.getWidth())
        << "\"" << title << "\" is cut short in a window " << window->getWidth() << " wide";
    // The text area is in the bar's coordinates, so the bar's x is added before comparing it with
    // the close button's left edge.
    EXPECT_LE(titleArea.getRight() + bar.getX(), window->getCloseButton()->getX());
}

TEST_P(DialogLook, IsDrawnInTheMainWindowsPalette)
{
    // Scale 1.0 makes each snapshot pixel match one component coordinate, so the positions below
    // can be used directly.
    const auto shot = window->createComponentSnapshot(window->getLocalBounds(), true, 1.0f);
    const auto bar = window->getTitleBarArea();
    const juce::Colour titleBar(ui::palette::titleBar);

    // The title bar left of the title, the outline at the window's sides and bottom.
    EXPECT_EQ(hex(shot.getPixelAt(bar.getX() + 4, bar.getCentreY())), hex(titleBar));
    // Midpoints of the left, right and bottom edges check the one-pixel outline.
    EXPECT_EQ(hex(shot.getPixelAt(0, window->getHeight() / 2)), hex(titleBar));
    EXPECT_EQ(hex(shot.getPixelAt(window->getWidth() - 1, window->getHeight() / 2)), hex(titleBar));
    EXPECT_EQ(hex(shot.getPixelAt(window->getWidth() / 2, window->getHeight() - 1)), hex(titleBar));
    // The close button on the title bar, its cross in the title's colour.
    const auto close = window->getCloseButton()->getBounds();
    // Two pixels inside the close button's corner shows the bar colour, so the button has no
    // background of its own there.
    EXPECT_EQ(hex(shot.getPixelAt(close.getX() + 2, close.getY() + 2)), hex(titleBar));
    // The cross's centre is compared with a tolerance because its drawn edges are smoothed.
    EXPECT_TRUE(nearly(shot.getPixelAt(close.getCentreX(), close.getCentreY()),
                       juce::Colour(ui::palette::titleBarText)))
        << hex(shot.getPixelAt(close.getCentreX(), close.getCentreY()));

    const auto contentArea = window->getContentComponentBorder().subtractedFrom(window->getLocalBounds());
    // The content starts exactly at the bar's bottom, leaving no gap between them.
    EXPECT_EQ(contentArea.getY(), bar.getBottom());
    if (dialog.name != std::string("About"))
    {
        EXPECT_EQ(hex(shot.getPixelAt(contentArea.getX() + 2, contentArea.getY() + 2)),
                  hex(juce::Colour(ui::palette::page)));
    }

    if (auto* button = firstTextButton(*content))
    {
        // The button's bounds are converted into the window's coordinates to index the snapshot.
        const auto face = window->getLocalArea(button, button->getLocalBounds());
        EXPECT_EQ(hex(shot.getPixelAt(face.getX() + 3, face.getY() + 3)),
                  hex(juce::Colour(ui::palette::buttonFace)))
            << button->getButtonText();
    }
}

// For content of 300 by 200, the window must be 302 wide and 202 plus titleBarHeight high.
TEST_P(DialogLook, FitsItsContentExactlyWithMarginsAndNoBandBelowIt)
{
    // The window is its content, its title bar and a one-pixel outline: no strip the content
    // does not paint.
    EXPECT_EQ(window->getHeight(), content->getHeight() + ui::ProgramDialogWindow::titleBarHeight + 2);
    EXPECT_EQ(window->getWidth(), content->getWidth() + 2);
    EXPECT_EQ(content->getBounds(),
              window->getContentComponentBorder().subtractedFrom(window->getLocalBounds()));

    int lowest = 0;
    // Every visible child must lie within the content shrunk by 8 on each side.
    const auto inside = content->getLocalBounds().reduced(smallestMargin);
    for (auto* child : content->getChildren())
    {
        // Hidden and zero-size children are neither checked nor counted toward the lowest bottom.
        if (!child->isVisible() || child->getBounds().isEmpty())
            continue;
        EXPECT_TRUE(inside.contains(child->getBounds()))
            << child->getName() << " " << child->getBounds().toString() << " in " << content->getWidth()
            << "x" << content->getHeight();
        // With no visible child, lowest stays 0 and the whole content height counts as the band
        // below.
        lowest = juce::jmax(lowest, child->getBottom());
    }
    EXPECT_LE(content->getHeight() - lowest, largestBandBelow) << "an empty band below the lowest part";
}

TEST_P(DialogLook, HasEveryPartInsideItsParent)
{
    juce::StringArray outside;
    // Whatever collectPartsOutside gathers is printed one entry per line; an empty list passes.
    testsupport::collectPartsOutside(*window, title, outside);
    EXPECT_TRUE(outside.isEmpty()) << outside.joinIntoString("\n");
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLook, testing::ValuesIn(everyDialogInEveryLanguage()), caseName);

// The windows beside the main window (the preset window, the collection window) at the size
// they open with and enlarged: every part that shows lies inside its parent.
namespace dialog_look
{
struct SideWindowCase
{
    const char* window;
    const char* size;
    int width; // 0: the size it opens with
    int height;
};

std::string sideWindowCaseName(const testing::TestParamInfo<SideWindowCase>& info)
{
    return std::string(info.param.window) + "_" + info.param.size;
}

// Two windows at four sizes give eight cases, named for example PresetWindow_enlarged.
std::vector<SideWindowCase> everySideWindowAtEverySize()
{
    const struct
    {
        const char* size;
        int width, height;
    } sizes[] = {{"opening", 0, 0},
                 {"enlarged", 1100, 700},
                 {"maximisedOn1600x1000", 1600, 960},
                 {"tallAndWide", 2600, 1400}};
    std::vector<SideWindowCase> cases;
    for (const char* window : {"PresetWindow", "CollectionWindow"})
        for (const auto& size : sizes)
            cases.push_back({window, size.size, size.width, size.height});
    return cases;
}
} // namespace dialog_look

class SideWindowParts : public testsupport::PresetWindowFixture,
                        public testing::WithParamInterface<dialog_look::SideWindowCase>
{
};

TEST_P(SideWindowParts, LieInsideTheirParents)
{
    // Factory presets are installed before either window is built, so that both have content to
    // lay out.
    installFactoryPresets();
    std::unique_ptr<juce::Component> collection;
    juce::Component* shown = nullptr;
    // window is a const char*, so it is compared through std::string rather than by pointer.
    if (GetParam().window == std::string("PresetWindow"))
    {
        // The preset window is opened through the manager and messages are pumped before the
        // manager is asked for it.
        manager().openPresetWindow();
        testsupport::pumpMessages();
        shown = manager().getPresetWindow();
    }
    else
    {
        // The collection component is built on its own, outside any window, and owned here.
        collection = std::make_unique<CollectionComponent>(preferences());
        shown = collection.get();
    }
    ASSERT_NE(shown, nullptr);
    // A width of 0 keeps the size the component opens with, and the height is then ignored as
    // well.
    if (GetParam().width > 0)
        shown->setSize(GetParam().width, GetParam().height);
    // Pumping lets the layout that follows the resize run before the parts are checked.
    testsupport::pumpMessages();

    juce::StringArray outside;
    testsupport::collectPartsOutside(*shown, GetParam().window, outside);
    EXPECT_TRUE(outside.isEmpty()) << shown->getWidth() << "x" << shown->getHeight() << "\n"
                                   << outside.joinIntoString("\n");
}

INSTANTIATE_TEST_SUITE_P(EverySize, SideWindowParts,
                         testing::ValuesIn(dialog_look::everySideWindowAtEverySize()),
                         dialog_look::sideWindowCaseName);
