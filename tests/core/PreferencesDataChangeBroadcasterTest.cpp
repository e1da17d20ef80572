/*
 * Checks that PreferencesDataChangeBroadcaster tells its observers of a change only when the
 * message loop runs, not at the moment of the call. A change can come from notifyChange or from a
 * juce::ChangeBroadcaster it listens to. Each RecordingObserver appends its id to one shared
 * vector, so that vector shows both how many calls were made and in what order.
 */
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

using application::PreferencesDataChangeBroadcaster;

namespace
{
struct RecordingObserver : application::PreferencesDataChangeBroadcasterObserver
{
    RecordingObserver(std::vector<int>& logToUse, int idToLog) : log(logToUse), id(idToLog) {}
    void preferencesDataChanged() override { log.push_back(id); }

    // A reference, so the vector must outlive every observer that writes to it.
    std::vector<int>& log;
    int id;
};
} // namespace

TEST(PreferencesDataChangeBroadcaster, NotifiesOnceAsynchronouslyInRegistrationOrder)
{
    PreferencesDataChangeBroadcaster broadcaster;
    std::vector<int> log;
    RecordingObserver first(log, 1);
    RecordingObserver second(log, 2);
    broadcaster.addListener(&first);
    broadcaster.addListener(&second);

    broadcaster.notifyChange();
    // Two calls before pumping still give one call per observer: the log is {1, 2}, not {1, 2, 1,
    // 2}.
    broadcaster.notifyChange();
    // An empty log here proves no observer was called inside notifyChange itself.
    EXPECT_TRUE(log.empty());

    testsupport::pumpMessages();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(PreferencesDataChangeBroadcaster, AFrameworkChangeBroadcastNotifiesTheSameWay)
{
    PreferencesDataChangeBroadcaster broadcaster;
    std::vector<int> log;
    RecordingObserver observer(log, 7);
    broadcaster.addListener(&observer);

    juce::ChangeBroadcaster source;
    source.addChangeListener(&broadcaster);
    // Even a synchronous change message from the source only schedules the broadcaster's own
    // notification.
    source.sendSynchronousChangeMessage();
    EXPECT_TRUE(log.empty());

    testsupport::pumpMessages();
    EXPECT_EQ(log, std::vector<int>{7});
    source.removeChangeListener(&broadcaster);
}

TEST(PreferencesDataChangeBroadcaster, ARemovedObserverIsNotTold)
{
    PreferencesDataChangeBroadcaster broadcaster;
    std::vector<int> log;
    RecordingObserver kept(log, 1);
    RecordingObserver removed(log, 2);
    broadcaster.addListener(&kept);
    broadcaster.addListener(&removed);
    // Removal happens before notifyChange, so the pending call reaches only the observer that is
    // still registered.
    broadcaster.removeListener(&removed);

    broadcaster.notifyChange();
    testsupport::pumpMessages();
    EXPECT_EQ(log, std::vector<int>{1});
}
