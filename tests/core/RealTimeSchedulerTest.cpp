/*
 * Checks the real-time scheduler on its own thread. Tasks run in time order, and tasks sharing a
 * time run in the order they were scheduled. Cancel removes an owner's pending tasks, and it does
 * not return while one of that owner's tasks is running. Owners are only the addresses of local
 * ints, so each distinct variable is a distinct owner.
 */
#include "midi/virtual/RealTimeScheduler.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{
TEST(RealTimeScheduler, RunsTasksInTheOrderOfTheirTimesOnItsThread)
{
    midi::RealTimeScheduler scheduler;
    std::mutex mutex;
    std::vector<int> order;
    juce::WaitableEvent done;
    const auto start = scheduler.nowMicros();
    const int owner = 0;
    auto record = [&](int value)
    {
        std::lock_guard<std::mutex> guard(mutex);
        order.push_back(value);
    };
    scheduler.scheduleAt(start + 3000, &owner,
                         [&]
                         {
                             record(3);
                             done.signal();
                         });
    scheduler.scheduleAt(start + 1000, &owner, [&] { record(1); });
    // Same time as the previous task, so 2 following 1 shows that ties keep their scheduling
    // order.
    scheduler.scheduleAt(start + 1000, &owner, [&] { record(2); });
    ASSERT_TRUE(done.wait(5000));
    std::lock_guard<std::mutex> guard(mutex);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(scheduler.nowMicros() - start, 3000);
}

TEST(RealTimeScheduler, DropsTheCancelledTasksOfOneOwner)
{
    midi::RealTimeScheduler scheduler;
    std::atomic<int> runs{0};
    juce::WaitableEvent done;
    const int cancelled = 0, kept = 0;
    const auto start = scheduler.nowMicros();
    scheduler.scheduleAt(start + 20000, &cancelled, [&] { ++runs; });
    scheduler.scheduleAt(start + 30000, &kept, [&] { done.signal(); });
    scheduler.cancel(&cancelled);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(runs.load(), 0);
}

TEST(RealTimeScheduler, CancelWaitsForARunningTaskOfTheOwner)
{
    midi::RealTimeScheduler scheduler;
    juce::WaitableEvent started;
    std::atomic<bool> finished{false};
    const int owner = 0;
    scheduler.scheduleAt(scheduler.nowMicros(), &owner,
                         [&]
                         {
                             started.signal();
                             juce::Thread::sleep(20);
                             finished = true;
                         });
    ASSERT_TRUE(started.wait(5000));
    scheduler.cancel(&owner);
    // There is no wait before this check: finished is already true only if cancel blocked until
    // the 20 ms task returned.
    EXPECT_TRUE(finished.load());
}
} // namespace
