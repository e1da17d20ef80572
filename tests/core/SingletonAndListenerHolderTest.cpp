/*
 * Checks that Singleton hands out one lazily made instance. It also checks that ListenerHolder
 * calls its listeners in the order they were added, keeps duplicates, and lets a listener change
 * the list while a notification is running.
 */
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <gtest/gtest.h>

namespace
{
struct Counter : Singleton<Counter>
{
    int value = 0;
};

struct Observer
{
    virtual ~Observer() = default;
    virtual void notified() = 0;
};

struct Holder : ListenerHolder<Observer>
{
    void notify()
    {
        forEachListener([](Observer& o) { o.notified(); });
    }
};

struct Recording : Observer
{
    Recording(std::vector<int>& logIn, int idIn) : log(logIn), id(idIn) {}
    void notified() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

struct SelfRemoving : Observer
{
    SelfRemoving(Holder& h, std::vector<int>& logIn) : holder(h), log(logIn) {}
    void notified() override
    {
        log.push_back(0);
        holder.removeListener(this);
    }
    Holder& holder;
    std::vector<int>& log;
};
} // namespace

TEST(Singleton, createsOneInstanceLazily)
{
    // Counter is local to this file, so no other test can have asked for its instance before this
    // check.
    EXPECT_FALSE(Counter::hasInstance());
    auto* first = Counter::getInstance();
    first->value = 7;
    EXPECT_EQ(first, Counter::getInstance());
    EXPECT_EQ(7, Counter::getInstance()->value);
}

TEST(ListenerHolder, notifiesInRegistrationOrderAndRemovesFirstEqualEntry)
{
    std::vector<int> log;
    Holder holder;
    Recording a(log, 1), b(log, 2);
    holder.addListener(&a);
    holder.addListener(&b);
    // Adding the same listener a second time keeps both entries, so it is called twice per
    // notification.
    holder.addListener(&a);
    holder.notify();
    EXPECT_EQ((std::vector<int>{1, 2, 1}), log);

    log.clear();
    holder.removeListener(&a);
    // Each removal takes away one entry only, so after two removals neither copy of a is left.
    holder.removeListener(&a);
    holder.removeListener(&a); // no entry left: nothing happens
    holder.notify();
    EXPECT_EQ((std::vector<int>{2}), log);
}

TEST(ListenerHolder, stopsWhenTheListShrinksDuringNotification)
{
    std::vector<int> log;
    Holder holder;
    SelfRemoving first(holder, log);
    Recording second(log, 2);
    holder.addListener(&first);
    holder.addListener(&second);
    // The first observer removes itself: the count was taken once, index 1 is now past
    // the end, so the notification stops there.
    holder.notify();
    EXPECT_EQ((std::vector<int>{0}), log);
    // Only the second observer is still registered, even though it was never called.
    EXPECT_EQ(1u, holder.getNumListeners());
}
