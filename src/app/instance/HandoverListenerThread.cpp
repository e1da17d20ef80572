/*
 * Runs the accepting side of the hand-over on its own thread. run waits in poll on both the
 * listening socket and a pipe, accepting one connection at a time. serve reads a length header and
 * a body from that connection, passes a decoded command line to the delivery function and answers
 * with one byte. The destructor writes to the pipe so that a poll waiting without time-out returns
 * and the thread can end.
 */
#include "app/instance/HandoverListenerThread.h"

#include "app/instance/HandoverMessage.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace application
{
namespace
{
// A second start sends its message right after connecting; one that has not done so by
// then is not going to.
constexpr int peerTimeoutMs = 2000;
} // namespace

HandoverListenerThread::HandoverListenerThread(LocalSocket listeningSocket, Delivery delivery)
    : juce::Thread("InstanceHandoverListener"), listener(std::move(listeningSocket)),
      deliver(std::move(delivery))
{
#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    // The pipe is what lets the destructor wake poll; if it cannot be made, run returns at once
    // and nothing is served.
    int ends[2];
    if (::pipe(ends) == 0)
    {
        wakeReadEnd = ends[0];
        wakeWriteEnd = ends[1];
        ::fcntl(wakeReadEnd, F_SETFD, FD_CLOEXEC);
        ::fcntl(wakeWriteEnd, F_SETFD, FD_CLOEXEC);
    }
#endif
}

HandoverListenerThread::~HandoverListenerThread()
{
    signalThreadShouldExit();
    wake();
    // Waits without limit for run to return, which the wake byte allows even while poll is
    // blocked.
    stopThread(-1);
#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    if (wakeReadEnd >= 0)
        ::close(wakeReadEnd);
    if (wakeWriteEnd >= 0)
        ::close(wakeWriteEnd);
#endif
}

void HandoverListenerThread::wake()
{
#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    const char byte = 0;
    if (wakeWriteEnd >= 0)
    {
        [[maybe_unused]] const auto written = ::write(wakeWriteEnd, &byte, 1);
    }
#endif
}

void HandoverListenerThread::run()
{
#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    if (wakeReadEnd < 0)
        return;
    while (!threadShouldExit())
    {
        pollfd waiting[2] = {{listener.getDescriptor(), POLLIN, 0}, {wakeReadEnd, POLLIN, 0}};
        const auto ready = ::poll(waiting, 2, -1);
        // An interrupted poll just goes round the loop again; any other failure ends the thread.
        if (ready < 0 && errno != EINTR)
            return;
        // An error or invalid descriptor on the listening socket would make poll return at once on
        // every pass, so the thread ends instead.
        if (threadShouldExit() || (waiting[0].revents & (POLLERR | POLLNVAL)) != 0)
            return;
        if (ready > 0 && (waiting[0].revents & POLLIN) != 0)
        {
            const auto connection = listener.acceptConnection();
            if (connection.isValid())
                serve(connection);
        }
    }
#endif
}

void HandoverListenerThread::serve(const LocalSocket& connection) const
{
    if (!connection.isPeerSameUser())
        return;

    juce::uint8 header[handover::headerBytes];
    if (!connection.receiveAll(header, sizeof(header), peerTimeoutMs))
        return;
    // A length above the limit is never read; the peer is answered rejected straight away.
    const auto length = handover::bodyLength(header);
    bool taken = false;
    if (length <= handover::maxCommandLineBytes)
    {
        juce::MemoryBlock body(length);
        // A body that is short or stalls past the time-out drops the connection without any
        // answer.
        if (!connection.receiveAll(body.getData(), length, peerTimeoutMs))
            return;
        if (const auto commandLine = handover::decodeBody(body))
            taken = deliver(*commandLine);
    }
    const auto answer = taken ? handover::accepted : handover::rejected;
    connection.sendAll(&answer, 1, peerTimeoutMs);
}
} // namespace application
