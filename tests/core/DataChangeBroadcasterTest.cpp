/*
 * Checks that DataChangeBroadcaster merges change notices and delivers them from the message loop.
 * Several notifyDataChanged calls before a pump yield one dataChanged per observer. Edits, undos
 * and redos made through the undo manager each notify without an explicit call.
 */
#include "app/DataChangeBroadcaster.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/EditTransactions.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
struct CountingChangeObserver : data::DataChangeObserver
{
    CountingChangeObserver() { data::DataChangeBroadcaster::getInstance()->addListener(this); }
    ~CountingChangeObserver() override { data::DataChangeBroadcaster::getInstance()->removeListener(this); }
    void dataChanged() override { ++calls; }
    int calls = 0;
};

class DataChangeBroadcasterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The broadcaster is created before the reset, so the reset acts on an existing instance.
        data::DataChangeBroadcaster::getInstance();
        testsupport::resetApplicationState();
    }
    void TearDown() override { testsupport::resetApplicationState(); }
};
} // namespace

TEST_F(DataChangeBroadcasterTest, twoExplicitNotificationsGiveOneCallPerObserver)
{
    CountingChangeObserver first, second;
    auto* broadcaster = data::DataChangeBroadcaster::getInstance();
    broadcaster->notifyDataChanged();
    broadcaster->notifyDataChanged();
    EXPECT_EQ(0, first.calls) << "observers are told from the message loop";
    testsupport::pumpMessages();
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(1, second.calls);
}

TEST_F(DataChangeBroadcasterTest, performUndoAndRedoNotifyWithoutAnExplicitCall)
{
    CountingChangeObserver observer;
    auto* undoManager = application::ApplicationUndoManager::getInstance();

    // Rename, undo and redo each add exactly one call once the loop is pumped, so the count goes
    // 1, then 2, then 3.
    p40716_application::renameProgram(7, "Edited");
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);

    undoManager->undo();
    testsupport::pumpMessages();
    EXPECT_EQ(2, observer.calls);

    undoManager->redo();
    testsupport::pumpMessages();
    EXPECT_EQ(3, observer.calls);
}

TEST_F(DataChangeBroadcasterTest, nothingHappeningMeansNoNotification)
{
    CountingChangeObserver observer;
    // Pumping with no edit leaves the count at zero, so the broadcaster never fires on its own.
    testsupport::pumpMessages();
    EXPECT_EQ(0, observer.calls);
}
