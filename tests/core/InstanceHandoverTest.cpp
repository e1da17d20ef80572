/*
 * Tests single-instance handover on Unix-like systems. One InstanceHandover listens on a local
 * socket in a temporary settings folder, and another built on the same folder sends it a command
 * line. The listener's callback checks that it runs on the message thread and records each line,
 * so tests pump messages before looking at what arrived. Raw POSIX calls leave a stale socket
 * file, read permissions, and send hand-made frames of a four-byte big-endian length plus a body.
 * Each refused frame must leave the instance still listening.
 */
#include "app/instance/InstanceHandover.h"
#include "app/instance/HandoverMessage.h"
#include "app/instance/LocalSocket.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using application::InstanceHandover;
using application::LocalSocket;

// Uses lstat so a symbolic link is not followed, and keeps only the permission bits.
mode_t permissionsOf(const juce::File& f)
{
    struct stat info;
    EXPECT_EQ(::lstat(f.getFullPathName().toRawUTF8(), &info), 0);
    return info.st_mode & 0777;
}

bool isSocket(const juce::File& f)
{
    struct stat info;
    return ::lstat(f.getFullPathName().toRawUTF8(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// What an instance that crashed leaves behind: a socket file nobody listens at.
void leaveStaleSocket(const juce::File& socketFile)
{
    ASSERT_TRUE(socketFile.getParentDirectory().createDirectory());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketFile.getFullPathName().toRawUTF8());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file. Closing without listening or unlinking leaves the file on
    // disk with nothing accepting on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(isSocket(socketFile));
}

class InstanceHandoverTest : public testing::Test
{
protected:
    void startRunningInstance()
    {
        // The callback checks the thread it runs on, so a delivery made straight from the socket's
        // own thread would fail the test.
        ASSERT_EQ(running.startListening(
                      [this](const juce::String& commandLine)
                      {
                          EXPECT_TRUE(juce::MessageManager::getInstance()->isThisTheMessageThread());
                          received.add(commandLine);
                      }),
                  InstanceHandover::ListenResult::listening);
    }

    testsupport::ScopedTemporaryFolder settings;
    // Both instances share the folder, so they resolve to the same socket file.
    InstanceHandover running{settings.getFolder()};
    InstanceHandover secondStart{settings.getFolder()};
    juce::StringArray received;
};

TEST_F(InstanceHandoverTest, HandOverDeliversTheExactCommandLineOnTheMessageThread)
{
    startRunningInstance();
    // The line mixes quotes, spaces, non-ASCII UTF-8 and a tab, so any splitting, trimming or
    // re-encoding on the way would change it.
    const auto commandLine =
        juce::String::fromUTF8("\"/home/someone/My Sounds/B\xc3\xa4nke \xe9\x9f\xb3.qrvllib\" -NS 12 'x'\ty");

    ASSERT_TRUE(secondStart.tryHandOver(commandLine));
    testsupport::pumpMessages();

    EXPECT_EQ(received, juce::StringArray(commandLine));
}

TEST_F(InstanceHandoverTest, SeveralStartsArriveInTheirOrder)
{
    startRunningInstance();
    ASSERT_TRUE(secondStart.tryHandOver("a.qrvllib"));
    // An empty line still arrives as an entry, and the third, temporary sender shows that order
    // holds across senders.
    ASSERT_TRUE(secondStart.tryHandOver(""));
    ASSERT_TRUE(InstanceHandover(settings.getFolder()).tryHandOver("c.qrvlprog"));
    testsupport::pumpMessages();

    EXPECT_EQ(received, juce::StringArray("a.qrvllib", "", "c.qrvlprog"));
}

TEST_F(InstanceHandoverTest, WithoutARunningInstanceNothingIsHandedOver)
{
    EXPECT_FALSE(secondStart.tryHandOver("a.qrvllib"));
    // A failed attempt must not leave a socket file behind.
    EXPECT_FALSE(running.getSocketFile().exists());
}

TEST_F(InstanceHandoverTest, ASocketLeftByACrashedInstanceIsReplaced)
{
    leaveStaleSocket(running.getSocketFile());
    // The stale file accepts no connection, so this handover fails. The startListening that
    // follows must replace the file rather than report another instance.
    EXPECT_FALSE(secondStart.tryHandOver("lost.qrvllib"));

    startRunningInstance();
    ASSERT_TRUE(secondStart.tryHandOver("b.qrvllib"));
    testsupport::pumpMessages();

    EXPECT_EQ(received, juce::StringArray("b.qrvllib"));
}

TEST_F(InstanceHandoverTest, AnInstanceStartedMeanwhileKeepsItsSocket)
{
    startRunningInstance();

    // The second listener finds the live one and gives up without removing its socket, so the
    // handover afterwards still reaches the first instance.
    EXPECT_EQ(secondStart.startListening([](const juce::String&) {}),
              InstanceHandover::ListenResult::anotherInstanceRunning);
    ASSERT_TRUE(secondStart.tryHandOver("c.qrvllib"));
    testsupport::pumpMessages();
    EXPECT_EQ(received, juce::StringArray("c.qrvllib"));
}

TEST_F(InstanceHandoverTest, OnlyTheUserCanReachTheSocket)
{
    const auto folder = running.getSocketFile().getParentDirectory();
    ASSERT_TRUE(folder.createDirectory());
    // The folder is first opened to 0755, so the test shows that startListening tightens an
    // existing folder to 0700.
    ASSERT_EQ(::chmod(folder.getFullPathName().toRawUTF8(), 0755), 0);

    startRunningInstance();

    EXPECT_TRUE(isSocket(running.getSocketFile()));
    EXPECT_EQ(permissionsOf(running.getSocketFile()), 0600u);
    EXPECT_EQ(permissionsOf(folder), 0700u);
}

TEST_F(InstanceHandoverTest, StoppingRemovesTheSocketAndIgnoresWhatIsStillQueued)
{
    startRunningInstance();
    ASSERT_TRUE(secondStart.tryHandOver("queued.qrvllib"));

    // The line sent just before stopping is dropped when the queue is pumped, the socket file is
    // gone, and later handovers fail.
    running.stopListening();
    testsupport::pumpMessages();

    EXPECT_FALSE(running.getSocketFile().exists());
    EXPECT_TRUE(received.isEmpty());
    EXPECT_FALSE(secondStart.tryHandOver("late.qrvllib"));
}

TEST_F(InstanceHandoverTest, ACommandLineAboveTheLimitIsNotSent)
{
    startRunningInstance();
    const auto atLimit = juce::String::repeatedString("a", (int)application::handover::maxCommandLineBytes);

    // atLimit is exactly maxCommandLineBytes bytes. One byte more is refused by the sender, while
    // the exact limit goes through.
    EXPECT_FALSE(secondStart.tryHandOver(atLimit + "a"));
    EXPECT_TRUE(secondStart.tryHandOver(atLimit));
    testsupport::pumpMessages();

    EXPECT_EQ(received, juce::StringArray(atLimit));
}

struct RawMessage
{
    const char* name;
    juce::uint32 announcedLength;
    std::vector<juce::uint8> body;
};

void PrintTo(const RawMessage& m, std::ostream* os)
{
    *os << m.name;
}

class MalformedHandover : public InstanceHandoverTest, public testing::WithParamInterface<RawMessage>
{
};

// Sends the bytes as they are, ends the sending side and returns the answer byte, or -1 when
// the running instance closed the connection without one.
int sendRaw(const juce::File& socketFile, const RawMessage& message)
{
    const auto connection = LocalSocket::connectTo(socketFile);
    EXPECT_TRUE(connection.isValid());
    const auto n = message.announcedLength;
    // The announced length goes out most significant byte first; for example, 10 is sent as 00 00
    // 00 0A.
    const juce::uint8 header[] = {(juce::uint8)(n >> 24), (juce::uint8)(n >> 16), (juce::uint8)(n >> 8),
                                  (juce::uint8)n};
    EXPECT_TRUE(connection.sendAll(header, sizeof(header), 1000));
    // The instance may refuse on the header alone and close before the body arrives, so the
    // body's send is allowed to fail.
    if (!message.body.empty())
        (void)connection.sendAll(message.body.data(), message.body.size(), 1000);
    ::shutdown(connection.getDescriptor(), SHUT_WR);
    juce::uint8 answer = 0;
    // Waits up to five seconds for the single answer byte. A connection closed without one yields
    // -1, which the test treats like any refusal.
    return connection.receiveAll(&answer, 1, 5000) ? answer : -1;
}

TEST_P(MalformedHandover, IsRefusedAndTheInstanceGoesOnListening)
{
    startRunningInstance();

    // Any answer other than accepted counts as a refusal, including -1 for a dropped connection.
    EXPECT_NE(sendRaw(running.getSocketFile(), GetParam()), (int)application::handover::accepted);
    ASSERT_TRUE(secondStart.tryHandOver("next.qrvllib"));
    testsupport::pumpMessages();

    EXPECT_EQ(received, juce::StringArray("next.qrvllib"));
}

// oversized announces one byte past the limit, hugeLength announces the largest 32-bit length with
// no body, and truncated announces 10 bytes but sends 3. The rest announce their true length
// around bytes the handover must reject.
INSTANTIATE_TEST_SUITE_P(
    InstanceHandover, MalformedHandover,
    testing::Values(RawMessage{"oversized", application::handover::maxCommandLineBytes + 1, {'a', 'b'}},
                    RawMessage{"hugeLength", 0xFFFFFFFFu, {}}, RawMessage{"truncated", 10, {'a', 'b', 'c'}},
                    RawMessage{"invalidUtf8", 2, {0xC3, 0x28}}, RawMessage{"embeddedNul", 3, {'a', 0, 'b'}},
                    // Other spellings of "/" and of half a surrogate pair, which the framework reads
                    // as characters.
                    RawMessage{"overlongSlash", 4, {'.', '.', 0xC0, 0xAF}},
                    RawMessage{"encodedSurrogate", 3, {0xED, 0xA0, 0x80}}),
    [](const testing::TestParamInfo<RawMessage>& testCase) { return std::string(testCase.param.name); });
} // namespace
#endif
