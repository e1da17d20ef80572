/*
 * Table-driven tests of the three tuning commands. Each row names a command, its entry point, its
 * title key, a type check for its content, and whether it opens while another dialog is showing.
 * The fixture resets the application state before and after each test, because the commands work
 * on shared singletons. The tests check the content and title, the modal-showing flag during the
 * dialog and after it, what happens under another dialog's scope, and that program tuning shows
 * nothing without a selected program.
 */
#include "ui/p40716/tuning/TuningDialogCommands.h"
#include "ScriptedDialogPresenter.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "support/AppStateReset.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"
#include "ui/p40716/tuning/TuningImportComponent.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include <gtest/gtest.h>

// How the three tuning commands show their dialogs: the content, the title, and when they
// show nothing.
namespace
{
using testsupport::ScriptedDialogPresenter;

struct TuningCommand
{
    const char* name;
    // A plain function pointer, so any command returning a value needs a void wrapper.
    void (*run)();
    const char* titleKey;
    // Given the content the presenter received; true when it has the command's type.
    bool (*isItsContent)(juce::Component&);
    // The program tuning command takes no modal dialog scope.
    bool opensOverAnotherDialog;
};

void PrintTo(const TuningCommand& row, std::ostream* out)
{
    *out << row.name;
}

// Instantiated once per content type to fill isItsContent.
template <typename Content>
bool is(juce::Component& content)
{
    return dynamic_cast<Content*>(&content) != nullptr;
}

// Wraps askProgramTuningDialog, which returns an optional (compared with nullopt in the last
// test), so the table can hold it as void().
void askProgramTuning()
{
    p40716_ui::askProgramTuningDialog();
}

const TuningCommand tuningCommands[] = {
    {"Template", p40716_ui::showTuningTemplateDialog, "TuningTemplateDialogTitle",
     is<TuningTemplateComponent>, false},
    {"Import", p40716_ui::showTuningImportDialog, "ImportTuningDialogTitle", is<TuningImportComponent>,
     false},
    {"ProgramTuning", askProgramTuning, "ProgramTuningDialogTitle", is<ProgramTuningEditComponent>, true},
};

class TuningDialogCommands : public testing::TestWithParam<TuningCommand>
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }
};

INSTANTIATE_TEST_SUITE_P(All, TuningDialogCommands, testing::ValuesIn(tuningCommands),
                         [](const testing::TestParamInfo<TuningCommand>& command)
                         { return command.param.name; });
} // namespace

TEST_P(TuningDialogCommands, ShowsItsContentUnderItsLocalizedTitle)
{
    bool rightContent = false;
    bool flaggedAsShowing = false;
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            rightContent = GetParam().isItsContent(content);
            // Read inside the callback, while the dialog is shown, because the flag is expected to
            // be cleared again once the command returns.
            flaggedAsShowing = ui::ModalDialogState::getInstance()->isShowing();
        });
    GetParam().run();

    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_TRUE(rightContent);
    EXPECT_EQ(presenter.getLastTitle(), localizedText(GetParam().titleKey));
    // Commands that take the modal scope flag it while they show; the program tuning command does
    // not.
    EXPECT_EQ(flaggedAsShowing, !GetParam().opensOverAnotherDialog);
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isShowing()) << "the dialog's scope is left";
}

TEST_P(TuningDialogCommands, OpensOverAnotherDialogOnlyWithoutTheModalScope)
{
    ScriptedDialogPresenter presenter([](juce::Component&) {});
    {
        ui::ModalDialogScope anotherDialog;
        GetParam().run();
        // The outer scope still holds here, whatever the command did.
        EXPECT_TRUE(ui::ModalDialogState::getInstance()->isShowing());
    }
    // Only a command without the modal scope shows anything while another dialog is open.
    EXPECT_EQ(presenter.getShowCount(), GetParam().opensOverAnotherDialog ? 1 : 0);
}

TEST(ProgramTuningCommand, OpensNothingWithoutASelectedProgram)
{
    testsupport::resetApplicationState();
    // An empty selection, so the command has no program to tune.
    ui::SelectedProgramStatus::getInstance()->setSelected({});
    ScriptedDialogPresenter presenter([](juce::Component&) {});

    EXPECT_EQ(p40716_ui::askProgramTuningDialog(), std::nullopt);
    EXPECT_EQ(presenter.getShowCount(), 0);
    // Reset by hand because this plain TEST has no fixture to do it.
    testsupport::resetApplicationState();
}
