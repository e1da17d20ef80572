#include "ScriptedDialogPresenter.h"
#include "TuningDialogTesting.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/file/ScalaMapInForce.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/EditorPageState.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/file/FileDialogProcessor.h"
#include "ui/p40716/tuning/TuningDialogCommands.h"
#include "ui/p40716/tuning/TuningImportComponent.h"

#include <gtest/gtest.h>

// The Scala import dialog as the "Import Scala" command shows it: its imports go through the
// file choosers at once, and it shows and clears the keyboard map in force.
namespace
{
using testsupport::ScriptedDialogPresenter;

// The cast throws std::bad_cast if the presenter shows some other content, so a wrong dialog fails
// the test loudly.
TuningImportComponent& asImportDialog(juce::Component& content)
{
    return dynamic_cast<TuningImportComponent&>(content);
}

juce::File scalaFile(const char* name)
{
    return juce::File(QRVL_TEST_DATA_DIR).getChildFile("scala").getChildFile(name);
}

juce::String mapInForce()
{
    return p40716_application::ScalaMapInForce::getInstance()->getMapFileName();
}

// Every chooser gives the same file and notes what it was asked for.
class AnsweringChooser : public p40716_application::FileDialogInteraction
{
public:
    AnsweringChooser() { install(this); }
    ~AnsweringChooser() override { install(nullptr); }

    juce::File chooseFileToOpen(const juce::String& title, const juce::String& pattern) override
    {
        // Recorded as title, a space, then the pattern, so a test can compare the whole request
        // with one string such as the localized title plus " *.kbm".
        questions.add(title + " " + pattern);
        return answer;
    }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override
    {
        ADD_FAILURE() << "the import dialog saves nothing";
        return {};
    }
    std::optional<p40716_data::PresetInformation> askPresetInformation() override { return std::nullopt; }
    void showMessage(const juce::String& title, const juce::String& message) override
    {
        messages.add(title + ": " + message);
    }

    juce::File answer;
    juce::StringArray questions;
    juce::StringArray messages;
};

// As a member, the chooser is installed before every test body and removed after TearDown has
// reset the state.
class TuningImportDialog : public testing::Test
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    // Runs the command with the answer given to the dialog.
    static void showDialog(const std::function<void(TuningImportComponent&)>& answer)
    {
        // The presenter exists only for this call, so its script runs during
        // showTuningImportDialog. The ASSERT returns only from this helper, not from the calling
        // test.
        ScriptedDialogPresenter presenter([&](juce::Component& content) { answer(asImportDialog(content)); });
        p40716_ui::showTuningImportDialog();
        ASSERT_EQ(presenter.getShowCount(), 1);
        EXPECT_EQ(presenter.getLastTitle(), "Import Scala");
    }

    AnsweringChooser chooser;
};
} // namespace

TEST_F(TuningImportDialog, HasItsSevenChildrenInOrderAndInPlace)
{
    TuningImportComponent dialog;
    EXPECT_EQ(dialog.getWidth(), 470);
    EXPECT_EQ(dialog.getHeight(), 144);

    struct Child
    {
        juce::Component* component;
        const char* name;
        juce::Rectangle<int> bounds;
    };
    // Listed in the expected child order, which differs from the on-screen order: the scale import
    // button comes before the map import button although it sits lower (y 72 against 24).
    const Child children[] = {
        {&dialog.getMapFileLabel(), "new label", {24, 24, 64, 24}},
        {&dialog.getScalaFileLabel(), "new label", {24, 72, 64, 24}},
        {&dialog.getScaleImportButton(), "new button", {96, 72, 88, 24}},
        {&dialog.getMapImportButton(), "new button", {96, 24, 88, 24}},
        {&dialog.getMapNameLabel(), "new label", {200, 24, 160, 24}},
        {&dialog.getClearButton(), "new button", {376, 24, 62, 24}},
        {&dialog.getOkButton(), "new button", {288, 96, 152, 24}},
    };
    ASSERT_EQ(dialog.getNumChildComponents(), 7);
    for (int i = 0; i < 7; ++i)
    {
        const auto& child = children[i];
        EXPECT_EQ(dialog.getChildComponent(i), child.component) << "child " << i;
        EXPECT_EQ(child.component->getName(), child.name) << "child " << i;
        EXPECT_EQ(child.component->getBounds(), child.bounds) << "child " << i;
    }
}

TEST_F(TuningImportDialog, ShowsItsFixedAndLocalizedTexts)
{
    TuningImportComponent dialog;
    EXPECT_EQ(dialog.getMapFileLabel().getText(), "Map File");
    EXPECT_EQ(dialog.getScalaFileLabel().getText(), "Scala File");
    EXPECT_EQ(dialog.getScaleImportButton().getButtonText(), localizedText("CommonImport"));
    EXPECT_EQ(dialog.getMapImportButton().getButtonText(), localizedText("CommonImport"));
    EXPECT_EQ(dialog.getClearButton().getButtonText(), localizedText("CommonClr"));
    EXPECT_EQ(dialog.getOkButton().getButtonText(), "OK");

    auto& mapName = dialog.getMapNameLabel();
    EXPECT_FALSE(mapName.isEditable());
    EXPECT_EQ(mapName.getFont().getHeight(), 15.0f);
    EXPECT_EQ(mapName.getJustificationType().getFlags(), juce::Justification::centredLeft);
    EXPECT_EQ(mapName.findColour(juce::Label::backgroundColourId), juce::Colour(0xffffffff));
    EXPECT_EQ(mapName.findColour(juce::Label::outlineColourId), juce::Colour(0xff000000));
}

TEST_F(TuningImportDialog, FillsTheMapNameOnceTheMessagesAreDelivered)
{
    chooser.answer = scalaFile("a440_middle_c.kbm");
    ASSERT_TRUE(p40716_application::FileDialogProcessor().importMap());

    TuningImportComponent dialog;
    // Empty right after construction: the name of the map imported earlier arrives only once
    // pending messages are delivered.
    EXPECT_EQ(dialog.getMapNameLabel().getText(), "");
    testsupport::pumpMessages();
    EXPECT_EQ(dialog.getMapNameLabel().getText(), "a440_middle_c.kbm");
}

TEST_F(TuningImportDialog, ShowsTheMapImportedEarlierAndClrEmptiesIt)
{
    chooser.answer = scalaFile("a440_middle_c.kbm");
    ASSERT_TRUE(p40716_application::FileDialogProcessor().importMap());

    juce::String shown;
    // Starts as "unread" so that, if the script never ran, the empty-string check below fails
    // instead of passing on a default value.
    juce::String afterClear = "unread";
    showDialog(
        [&](TuningImportComponent& dialog)
        {
            // Pumped first because, as the test above shows, the label is filled only by a
            // delivered message.
            testsupport::pumpMessages();
            shown = dialog.getMapNameLabel().getText();
            ScriptedDialogPresenter::click(dialog.getClearButton());
            afterClear = dialog.getMapNameLabel().getText();
            ScriptedDialogPresenter::click(dialog.getOkButton());
        });

    EXPECT_EQ(shown, "a440_middle_c.kbm");
    EXPECT_EQ(afterClear, "");
    // Clr clears the map in force itself, not only the label.
    EXPECT_EQ(mapInForce(), "");
}

TEST_F(TuningImportDialog, MapImportAsksForAKeyboardMapAndShowsItsNameAtOnce)
{
    testsupport::chooseTuningTarget(1);
    chooser.answer = scalaFile("a440_middle_c.kbm");
    juce::String shown;
    showDialog(
        [&](TuningImportComponent& dialog)
        {
            ScriptedDialogPresenter::click(dialog.getMapImportButton());
            // Read without pumping messages: an import from within the dialog updates the label at
            // once.
            shown = dialog.getMapNameLabel().getText();
        });

    EXPECT_EQ(chooser.questions, juce::StringArray(localizedText("FileImportTuneMapOctTitle") + " *.kbm"));
    EXPECT_EQ(shown, "a440_middle_c.kbm");
    EXPECT_EQ(mapInForce(), "a440_middle_c.kbm");
}

TEST_F(TuningImportDialog, AMapThatCannotBeImportedIsReportedAndTheDialogStaysOpen)
{
    // This map fails to import, so the chooser receives exactly one error message and the dialog
    // is not closed.
    chooser.answer = scalaFile("white_keys_major.kbm");
    bool stillOpen = false;
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            ScriptedDialogPresenter::click(asImportDialog(content).getMapImportButton());
            // The script returns without clicking OK, so the presenter ends the dialog without an
            // answer, as checked below.
            stillOpen = content.isShowing();
        });
    p40716_ui::showTuningImportDialog();

    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(presenter.wasEndedByAnswer());
    EXPECT_EQ(chooser.questions.size(), 1);
    EXPECT_EQ(chooser.messages.size(), 1);
    EXPECT_TRUE(chooser.messages[0].startsWith(localizedText("CommonErrorDialogTitle") + ": "));
}

struct ScaleImport
{
    int editTarget;
    const char* titleKey;
};

void PrintTo(const ScaleImport& import, std::ostream* os)
{
    *os << "into tuning target " << import.editTarget;
}

class ScaleImports : public TuningImportDialog, public testing::WithParamInterface<ScaleImport>
{
};

INSTANTIATE_TEST_SUITE_P(TuningImportDialog, ScaleImports,
                         testing::Values(ScaleImport{2, "FileImportTuneOctTitle"},
                                         ScaleImport{9, "FileImportTuneScaleTitle"}));

TEST_P(ScaleImports, ScaleImportAsksForAScalaFileAndLoadsItIntoTheTargetAtOnce)
{
    const auto& import = GetParam();
    testsupport::chooseTuningTarget(import.editTarget);
    const auto before = testsupport::tuningImage(import.editTarget);
    chooser.answer = scalaFile("pythagorean.scl");

    juce::MemoryBlock whileOpen;
    showDialog(
        [&](TuningImportComponent& dialog)
        {
            ScriptedDialogPresenter::click(dialog.getScaleImportButton());
            // Taken while the dialog is still open, showing the import is applied at once rather
            // than on OK.
            whileOpen = testsupport::tuningImage(import.editTarget);
        });

    EXPECT_EQ(chooser.questions, juce::StringArray(localizedText(import.titleKey) + " *.scl"));
    EXPECT_TRUE(chooser.messages.isEmpty()) << chooser.messages.joinIntoString("\n");
    EXPECT_NE(whileOpen, before);
    // The import is one step on the application undo manager, and undoing it restores the image
    // exactly.
    ASSERT_TRUE(application::ApplicationUndoManager::getInstance()->undo());
    EXPECT_EQ(testsupport::tuningImage(import.editTarget), before);
}

// No answer is set, so the chooser returns an empty file and the scale import must change nothing
// and leave no undo step.
TEST_F(TuningImportDialog, OkEndsTheDialogAndACancelledChooserChangesNothing)
{
    const auto before = testsupport::tuningImage(ui::tuningEditorState.editTarget);
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            ScriptedDialogPresenter::click(asImportDialog(content).getScaleImportButton());
            ScriptedDialogPresenter::click(asImportDialog(content).getOkButton());
        });
    p40716_ui::showTuningImportDialog();

    EXPECT_TRUE(presenter.wasEndedByAnswer());
    EXPECT_EQ(chooser.questions.size(), 1);
    EXPECT_EQ(testsupport::tuningImage(ui::tuningEditorState.editTarget), before);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}
