/*
 * Tests the program rename dialog, alone and through its static showDialog with the scripted
 * presenter. showDialog fills the editor from the first selected program's name in the shared
 * library. On OK it returns 1 and writes the typed text into the passed name, on Cancel it returns
 * 0 and leaves the name, and with nothing selected it returns 0 without showing anything. The
 * library and selection are singletons, so every test resets the application state before and
 * after it runs.
 */
#include "ScriptedDialogPresenter.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogPresenter;

namespace
{
// A reference dynamic_cast throws std::bad_cast if the presenter was given some other component,
// so a wrong dialog fails the test instead of being misread.
ProgramNameEditComponent& asRename(juce::Component& content)
{
    return dynamic_cast<ProgramNameEditComponent&>(content);
}

class ProgramNameDialog : public testing::Test
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    // Renames a program directly in the shared library, with no dialog or undo step, to set up the
    // name the dialog should read.
    static void nameProgram(int index, const juce::String& name)
    {
        p40716_data::DataCenter::getInstance()->library().program(index).setName(name);
    }
};
} // namespace

TEST_F(ProgramNameDialog, HasItsEditorAndButtonsInPlace)
{
    ProgramNameEditComponent dialog("Bass");
    // These numbers pin the layout: the 164-wide editor starts at x 20, and the two 78-wide
    // buttons start at x 20 and 108, all within the 206 by 100 dialog.
    EXPECT_EQ(dialog.getWidth(), 206);
    EXPECT_EQ(dialog.getHeight(), 100);
    EXPECT_EQ(dialog.getEditor().getName(), "new text editor");
    EXPECT_EQ(dialog.getEditor().getBounds(), juce::Rectangle<int>(20, 24, 164, 24));
    EXPECT_FALSE(dialog.getEditor().isMultiLine());
    EXPECT_FALSE(dialog.getEditor().isReadOnly());
    EXPECT_EQ(dialog.getOkButton().getButtonText(), "OK");
    EXPECT_EQ(dialog.getOkButton().getBounds(), juce::Rectangle<int>(20, 60, 78, 24));
    EXPECT_EQ(dialog.getCancelButton().getButtonText(), "Cancel");
    EXPECT_EQ(dialog.getCancelButton().getBounds(), juce::Rectangle<int>(108, 60, 78, 24));
}

TEST_F(ProgramNameDialog, WritesTheNameDarkOnTheWhiteEditor)
{
    // Twelve wide letters fill the editor with glyphs, so dark text gives far more than 50 dark
    // pixels.
    ProgramNameEditComponent dialog("WWWWWWWWWWWW");
    const auto snapshot = dialog.createComponentSnapshot(dialog.getEditor().getBounds());
    int darkPixels = 0;
    // Rows within 4 pixels of the top and bottom are skipped to keep the editor's outline out of
    // the count. A pixel counts as dark below brightness 0.3.
    for (int x = 0; x < snapshot.getWidth(); ++x)
        for (int y = 4; y < snapshot.getHeight() - 4; ++y)
            darkPixels += snapshot.getPixelAt(x, y).getBrightness() < 0.3f ? 1 : 0;
    EXPECT_GT(darkPixels, 50);
}

TEST_F(ProgramNameDialog, StartsFromTheFirstSelectedProgramsName)
{
    nameProgram(4, "Lead Saw");
    nameProgram(7, "Pad");
    // Two programs are selected so the test shows that the dialog takes index 4, the first, and
    // not 7.
    ui::SelectedProgramStatus::getInstance()->setSelected({4, 7});

    juce::String shown;
    ScriptedDialogPresenter presenter([&](juce::Component& content)
                                      { shown = asRename(content).getEditor().getText(); });
    p40716_data::ProgramName name;
    ProgramNameEditComponent::showDialog(name);
    // trimEnd allows the name to come back padded with trailing spaces.
    EXPECT_EQ(shown.trimEnd(), "Lead Saw");
    EXPECT_EQ(presenter.getLastTitle(), localizedText("ProgramNameDialogTitle"));
}

TEST_F(ProgramNameDialog, OkGivesTheTypedTextAndOne)
{
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            asRename(content).getEditor().setText("Fat Brass 2", false);
            ScriptedDialogPresenter::click(asRename(content).getOkButton());
        });
    p40716_data::ProgramName name("unchanged");
    EXPECT_EQ(ProgramNameEditComponent::showDialog(name), 1);
    EXPECT_EQ(name.getText(), "Fat Brass 2");
}

TEST_F(ProgramNameDialog, CancelGivesZeroAndKeepsTheName)
{
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            asRename(content).getEditor().setText("Other", false);
            // The editor text is changed before Cancel, so the name staying "unchanged" shows that
            // Cancel drops the edit.
            ScriptedDialogPresenter::click(asRename(content).getCancelButton());
        });
    p40716_data::ProgramName name("unchanged");
    EXPECT_EQ(ProgramNameEditComponent::showDialog(name), 0);
    EXPECT_EQ(name.getText(), "unchanged");
}

TEST_F(ProgramNameDialog, ShowsNothingWithoutASelectedProgram)
{
    ui::SelectedProgramStatus::getInstance()->setSelected({});
    // The script does nothing, so getShowCount alone tells whether the presenter was asked to show
    // a dialog.
    ScriptedDialogPresenter presenter([](juce::Component&) {});
    p40716_data::ProgramName name;
    EXPECT_EQ(ProgramNameEditComponent::showDialog(name), 0);
    EXPECT_EQ(presenter.getShowCount(), 0);
}
