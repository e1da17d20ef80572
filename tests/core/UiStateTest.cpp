/*
 * Checks the process-wide selection and modal-dialog states and the tuning editor's defaults.
 * Changes to the two singletons are stored at once but reach listeners only when
 * testsupport::pumpMessages runs the message loop, and several changes made before that arrive as
 * one notification of the latest state. The observers register in their constructors and read the
 * singleton inside the callback, so they record whatever is current when the loop runs.
 */
#include "app/uistate/EditorPageState.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
struct SelectionObserver : ui::SelectedProgramStatusObserver
{
    SelectionObserver() { ui::SelectedProgramStatus::getInstance()->addListener(this); }
    // Leaving the listener registered would leave the singleton holding a pointer to a destroyed
    // observer.
    ~SelectionObserver() override { ui::SelectedProgramStatus::getInstance()->removeListener(this); }
    // Copies the whole list at delivery time, so after several setSelected calls it holds only the
    // last one.
    void selectedProgramsChanged() override
    {
        auto* status = ui::SelectedProgramStatus::getInstance();
        seen.clear();
        for (int i = 0; i < status->getSelectedCount(); ++i)
            seen.push_back(status->getSelected(i));
        ++calls;
    }
    int calls = 0;
    std::vector<int> seen;
};

struct DialogObserver : ui::ModalDialogStateObserver
{
    DialogObserver() { ui::ModalDialogState::getInstance()->addListener(this); }
    ~DialogObserver() override { ui::ModalDialogState::getInstance()->removeListener(this); }
    void modalDialogStateChanged() override
    {
        ++calls;
        lastSeen = ui::ModalDialogState::getInstance()->isShowing();
    }
    int calls = 0;
    bool lastSeen = false;
};

class SelectedProgramStatusTest : public ::testing::Test
{
protected:
    // Resets the selection to {0} and pumps before any observer exists, so the notification from
    // this reset never counts toward a test's calls.
    void SetUp() override
    {
        ui::SelectedProgramStatus::getInstance()->setSelected({0});
        testsupport::pumpMessages();
    }
};
} // namespace

TEST(SelectedProgramStatusStart, firstProgramIsSelectedBeforeAnyChange)
{
    // ctest runs every test in its own process, where the status is fresh; in a whole-binary
    // run an earlier test may have changed it already.
    if (ui::SelectedProgramStatus::hasInstance())
        GTEST_SKIP() << "status already created by an earlier test";
    auto* status = ui::SelectedProgramStatus::getInstance();
    ASSERT_EQ(1, status->getSelectedCount());
    EXPECT_EQ(0, status->getSelected(0));
}

TEST_F(SelectedProgramStatusTest, replacingTheListNotifiesOnceAsynchronouslyWithTheLastList)
{
    SelectionObserver observer;
    auto* status = ui::SelectedProgramStatus::getInstance();
    status->setSelected({3, 4});
    status->setSelected({7, 9, 12});
    // The new list can be read at once, even though no listener has heard of it yet.
    EXPECT_EQ(0, observer.calls) << "notification must wait for the message loop";
    EXPECT_EQ(3, status->getSelectedCount());
    EXPECT_EQ(9, status->getSelected(1));

    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    EXPECT_EQ((std::vector<int>{7, 9, 12}), observer.seen);
}

// An empty list is stored as given and is still notified.
TEST_F(SelectedProgramStatusTest, emptySelectionIsKept)
{
    SelectionObserver observer;
    ui::SelectedProgramStatus::getInstance()->setSelected({});
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    EXPECT_EQ(0, ui::SelectedProgramStatus::getInstance()->getSelectedCount());
}

// Only the outermost scope sets the flag and only that scope clears it, so leaving the inner scope
// keeps the dialog marked as showing.
TEST(ModalDialogScope, outerScopeSetsAndClearsTheFlagInnerScopeChangesNothing)
{
    testsupport::pumpMessages();
    ASSERT_FALSE(ui::ModalDialogState::getInstance()->isShowing());
    DialogObserver observer;
    {
        ui::ModalDialogScope outer;
        EXPECT_FALSE(outer.isDialogAlreadyShowing());
        EXPECT_TRUE(ui::ModalDialogState::getInstance()->isShowing());
        {
            ui::ModalDialogScope inner;
            EXPECT_TRUE(inner.isDialogAlreadyShowing());
        }
        EXPECT_TRUE(ui::ModalDialogState::getInstance()->isShowing())
            << "leaving a scope that did not set the flag must not clear it";
        // The flag set by the outer scope is delivered as one call that sees true, and the inner
        // scope adds no call of its own.
        testsupport::pumpMessages();
        EXPECT_EQ(1, observer.calls);
        EXPECT_TRUE(observer.lastSeen);
    }
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isShowing());
    testsupport::pumpMessages();
    EXPECT_EQ(2, observer.calls);
    EXPECT_FALSE(observer.lastSeen);
}

// Opening and closing before the pump collapse into one call that already sees false.
TEST(ModalDialogScope, openAndCloseBeforeTheLoopRunsGivesOneNotificationOfTheFinalState)
{
    testsupport::pumpMessages();
    DialogObserver observer;
    {
        ui::ModalDialogScope scope;
    }
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    EXPECT_FALSE(observer.lastSeen);
}

// editTarget 6 is the first scale target, so scaleIndex is 0.
TEST(TuningEditorState, startsOnUserScaleOneInTheMiddleSection)
{
    const ui::TuningEditorState fresh;
    EXPECT_EQ(6, fresh.editTarget);
    EXPECT_EQ(5, fresh.scaleSection);
    EXPECT_FALSE(fresh.tuningEdited);
    EXPECT_FALSE(fresh.tuningTargetChosen);
    EXPECT_TRUE(fresh.isScaleTarget());
    EXPECT_EQ(0, fresh.scaleIndex());
}

// Targets 0 to 5 index octaves directly, and targets from 6 upward index scales from 0, so target
// 11 is scale 5.
TEST(TuningEditorState, targetsBelowSixAreUserOctaves)
{
    ui::TuningEditorState state;
    state.editTarget = 5;
    EXPECT_FALSE(state.isScaleTarget());
    EXPECT_EQ(5, state.octaveIndex());
    state.editTarget = 11;
    EXPECT_TRUE(state.isScaleTarget());
    EXPECT_EQ(5, state.scaleIndex());
}
