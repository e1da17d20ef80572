/*
 * Shows the write warning through a scripted presenter and checks the layout, the answers and when
 * the dialog is skipped. Each test gets preferences stored in its own temporary folder; with
 * backups before writing left on, the warning grows by two lines naming the Backups folder beside
 * those settings. confirmWrite returns true only on OK, stores the "do not confirm" toggle only
 * when OK is pressed, skips the dialog when warnings are turned off, and refuses without showing
 * anything while another modal dialog is open.
 */
#include "ScriptedDialogPresenter.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/dialog/WriteConfirmation.h"
#include "ui/p40716/dialog/WriteWarningComponent.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogPresenter;
namespace keys = p40716_preferences::keys;

namespace
{
WriteWarningComponent& asWarning(juce::Component& content)
{
    return dynamic_cast<WriteWarningComponent&>(content);
}

class WriteWarning : public testing::Test
{
protected:
    // Declared before the preferences, which are built on its folder and so must not outlive it.
    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
};

struct WarningAnswerCase
{
    const char* name;
    bool tickDontConfirm;
    bool pressOk;
    bool confirmed;
    bool warnAfterwards;
};

std::ostream& operator<<(std::ostream& stream, const WarningAnswerCase& c)
{
    return stream << c.name;
}
} // namespace

TEST_F(WriteWarning, ShowsTwoLinesAToggleAndTwoButtons)
{
    // Turning backups off gives the base layout: the backup line hidden and a height of 110.
    preferences.setBool(keys::backupBeforeWriting, false);
    WriteWarningComponent warning(preferences);
    EXPECT_FALSE(warning.getBackupLine().isVisible());
    EXPECT_EQ(warning.getWidth(), 455);
    EXPECT_EQ(warning.getHeight(), 110);
    EXPECT_EQ(warning.getFirstLine().getText(), localizedText("WriteWarningDialogLine1"));
    EXPECT_EQ(warning.getFirstLine().getText(), "This operation will rewrite data on the quarvel.");
    EXPECT_EQ(warning.getFirstLine().getBounds(), juce::Rectangle<int>(16, 16, 424, 16));
    EXPECT_EQ(warning.getSecondLine().getText(), "Are you sure?");
    EXPECT_EQ(warning.getSecondLine().getBounds(), juce::Rectangle<int>(16, 40, 424, 16));
    EXPECT_EQ(warning.getDontWarnToggle().getName(), "DontWarning");
    EXPECT_EQ(warning.getDontWarnToggle().getButtonText(), "Do not confirm from next time");
    EXPECT_FALSE(warning.getDontWarnToggle().getToggleState());
    EXPECT_EQ(warning.getDontWarnToggle().getBounds(), juce::Rectangle<int>(16, 72, 256, 24));
    EXPECT_EQ(warning.getCancelButton().getName(), "CancelButton");
    EXPECT_EQ(warning.getCancelButton().getBounds(), juce::Rectangle<int>(288, 72, 72, 24));
    EXPECT_EQ(warning.getOkButton().getName(), "OkButton");
    EXPECT_EQ(warning.getOkButton().getButtonText(), localizedText("CommonOK"));
    EXPECT_EQ(warning.getOkButton().getBounds(), juce::Rectangle<int>(368, 72, 72, 24));
}

// While writes are backed up, two more lines say so and name the folder beside the settings.
TEST_F(WriteWarning, WithBackupsOnSaysWhereTheBackupIsKept)
{
    WriteWarningComponent warning(preferences);
    // With backups on, the OK button moves down from y 72 to y 120, below the two added lines.
    EXPECT_EQ(warning.getHeight(), 110 + WriteWarningComponent::backupLinesHeight);
    EXPECT_TRUE(warning.getBackupLine().isVisible());
    EXPECT_EQ(warning.getBackupLine().getText(), "A backup of the data it overwrites will be kept in:");
    EXPECT_EQ(warning.getBackupFolderLine().getText(),
              temporary.getFolder().getChildFile("Backups").getFullPathName());
    EXPECT_EQ(warning.getBackupFolderLine().getBounds(), juce::Rectangle<int>(16, 84, 424, 16));
    EXPECT_EQ(warning.getOkButton().getBounds(), juce::Rectangle<int>(368, 120, 72, 24));
}

class WriteWarningAnswer : public WriteWarning, public testing::WithParamInterface<WarningAnswerCase>
{
};

// The script reads GetParam inside the lambda; it runs within this test, so the current parameter
// is still available.
TEST_P(WriteWarningAnswer, ConfirmsOnOkAndStoresTheToggleOnlyThen)
{
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& warning = asWarning(content);
            if (GetParam().tickDontConfirm)
                ScriptedDialogPresenter::click(warning.getDontWarnToggle());
            ScriptedDialogPresenter::click(GetParam().pressOk ? warning.getOkButton()
                                                              : warning.getCancelButton());
        });
    EXPECT_EQ(p40716_ui::confirmWrite(preferences), GetParam().confirmed);
    EXPECT_EQ(presenter.getLastTitle(), localizedText("WriteWarningDialogTitle"));
    // The default true means a key never written reads as warning on, so only the ticked OK case
    // turns warnings off.
    EXPECT_EQ(preferences.getBool(keys::warnBeforeWriting, true), GetParam().warnAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Answers, WriteWarningAnswer,
                         testing::Values(WarningAnswerCase{"ok", false, true, true, true},
                                         WarningAnswerCase{"tickedOk", true, true, true, false},
                                         WarningAnswerCase{"cancel", false, false, false, true},
                                         WarningAnswerCase{"tickedCancel", true, false, false, true}));

TEST_F(WriteWarning, IsNotShownWhenTurnedOff)
{
    preferences.setBool(keys::warnBeforeWriting, false);
    ScriptedDialogPresenter presenter([](juce::Component&) {});
    EXPECT_TRUE(p40716_ui::confirmWrite(preferences));
    EXPECT_EQ(presenter.getShowCount(), 0);
}

TEST_F(WriteWarning, ClosingTheWindowDoesNotConfirm)
{
    // The script does nothing, so the dialog ends without an answer, which confirmWrite treats as
    // not confirmed.
    ScriptedDialogPresenter presenter([](juce::Component&) {});
    EXPECT_FALSE(p40716_ui::confirmWrite(preferences));
    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_FALSE(presenter.wasEndedByAnswer());
}

TEST_F(WriteWarning, RefusesWhileAnotherDialogIsShowing)
{
    ScriptedDialogPresenter presenter([](juce::Component& content)
                                      { ScriptedDialogPresenter::click(asWarning(content).getOkButton()); });
    // While this scope lives another modal dialog counts as showing, so confirmWrite answers false
    // without presenting the warning.
    ui::ModalDialogScope otherDialog;
    EXPECT_FALSE(p40716_ui::confirmWrite(preferences));
    EXPECT_EQ(presenter.getShowCount(), 0);
}
