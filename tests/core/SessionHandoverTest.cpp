#include "app/instance/SessionHandover.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

// The lock and the broadcast messages of the Windows hand-over. Elsewhere the lock is a file
// lock that the same process may take twice, and the local-socket hand-over is used instead.
#if JUCE_WINDOWS
namespace
{
using application::SessionHandover;

// A program name of its own for each test, so that no test meets another's lock.
juce::String uniqueProgramName()
{
    return "quarvel hand-over test " + juce::Uuid().toString();
}

TEST(SessionHandover, WhileOneInstanceListensAnotherCannotAndHandsOverInstead)
{
    const auto name = uniqueProgramName();
    auto running = std::make_unique<SessionHandover>(name);
    ASSERT_TRUE(running->startListening([](const juce::String&) {}));

    EXPECT_FALSE(SessionHandover(name).startListening([](const juce::String&) {}));
    EXPECT_TRUE(SessionHandover(uniqueProgramName()).startListening([](const juce::String&) {}))
        << "another program's lock is another lock";

    running.reset();
    EXPECT_TRUE(SessionHandover(name).startListening([](const juce::String&) {}))
        << "the lock goes with the instance that held it";
}

TEST(SessionHandover, TheRunningInstanceTakesItsOwnProgramsCommandLinesOnly)
{
    const auto name = uniqueProgramName();
    juce::StringArray received;
    SessionHandover running(name);
    ASSERT_TRUE(running.startListening([&received](const juce::String& line) { received.add(line); }));

    auto& messages = *juce::MessageManager::getInstance();
    messages.deliverBroadcastMessage(name + "/\"C:\\My Sounds\\a b.qrvllib\"");
    messages.deliverBroadcastMessage("Another Program/C:\\x.qrvllib");
    messages.deliverBroadcastMessage(name + "/");
    testsupport::pumpMessages();

    EXPECT_EQ(received.joinIntoString("|"), "\"C:\\My Sounds\\a b.qrvllib\"|");
}
} // namespace
#endif
