/*
 * Checks that the queue pops messages first-in first-out and that its wait returns in three cases:
 * at once when a message is already queued, as soon as another thread pushes one, or with false
 * once the given clock has passed the time-out.
 */
#include "midi/MidiMessageQueue.h"
#include "support/FakeMidiClock.h"

#include <gtest/gtest.h>

namespace
{
CVTRMidiMessage byteMessage(juce::uint8 byte)
{
    return CVTRMidiMessage(byte);
}

TEST(MidiMessageQueue, PopsInTheOrderOfPushing)
{
    midi::MidiMessageQueue queue;
    EXPECT_TRUE(queue.isEmpty());
    queue.push(byteMessage(0xF8));
    queue.push(byteMessage(0xFA));
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_EQ(queue.pop().getStatus(), 0xF8);
    EXPECT_EQ(queue.pop().getStatus(), 0xFA);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(MidiMessageQueue, WaitsUntilAMessageArrivesFromAnotherThread)
{
    midi::MidiMessageQueue queue;
    std::thread pusher([&queue] { queue.push(byteMessage(0xFE)); });
    // The push may land before or after the wait begins, and either order must return true; 5000
    // ms on the system clock only bounds how long a broken queue would stall the test.
    EXPECT_TRUE(queue.waitUntilNotEmpty(midi::MidiClock::getSystemClock(), 5000));
    pusher.join();
    EXPECT_EQ(queue.pop().getStatus(), 0xFE);
}

TEST(MidiMessageQueue, GivesUpWhenTheClockPassesTheTimeOut)
{
    midi::MidiMessageQueue queue;
    testsupport::FakeMidiClock clock;
    // With auto advance at 0 the fake clock lets time-outs pass at once, so the wait ends on the
    // clock's time alone and the test needs no real five seconds.
    clock.setAutoAdvance(0);
    const auto start = clock.getMillisecondCounter();
    EXPECT_FALSE(queue.waitUntilNotEmpty(clock, 5000));
    EXPECT_GE(clock.getMillisecondCounter() - start, 5000u);
}

TEST(MidiMessageQueue, DoesNotWaitForAMessageAlreadyThere)
{
    midi::MidiMessageQueue queue;
    testsupport::FakeMidiClock clock;
    queue.push(byteMessage(0xF8));
    const auto start = clock.getMillisecondCounter();
    EXPECT_TRUE(queue.waitUntilNotEmpty(clock, 5000));
    // An unchanged counter shows the queue found the message before it read the clock's passage of
    // time at all.
    EXPECT_EQ(clock.getMillisecondCounter(), start);
}
} // namespace
