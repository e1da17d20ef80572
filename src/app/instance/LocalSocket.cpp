/*
 * Wraps one POSIX AF_UNIX stream socket descriptor, closed with the object and only moved, never
 * copied. connectTo and listenAt build the address from the socket file's path. listenAt then
 * binds, narrows the file's mode and listens. acceptConnection yields connected objects, and
 * sendAll and receiveAll move whole buffers in poll-bounded steps. Descriptors made here are
 * close-on-exec, and sending avoids SIGPIPE through a send flag on Linux and a socket option where
 * one exists. On other platforms every operation reports failure.
 */
#include "app/instance/LocalSocket.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace application
{
#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
namespace
{
#if JUCE_LINUX
// A peer that went away must give an error, not a SIGPIPE that ends the program.
constexpr int sendFlags = MSG_NOSIGNAL;
#else
// Here SIGPIPE is suppressed by SO_NOSIGPIPE in newSocket, where that option exists.
constexpr int sendFlags = 0;
#endif

// False when the path does not fit into a socket address.
bool makeAddress(const juce::File& socketFile, sockaddr_un& address)
{
    const auto path = socketFile.getFullPathName().toStdString();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL; with Linux's 108-byte sun_path, a path
    // of 108 bytes is refused and one of 107 fits.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool waitFor(int descriptor, short events, int timeoutMs)
{
    pollfd entry{descriptor, events, 0};
    int ready = 0;
    do
        ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // Zero means the time-out passed and a negative value a lasting error; both count as failure.
    return ready > 0;
}

// Moves size bytes in as many steps as the peer takes, each waiting at most timeoutMs.
template <typename Step>
bool transferAll(int descriptor, short events, size_t size, int timeoutMs, Step step)
{
    size_t done = 0;
    while (done < size)
    {
        // The time-out bounds each wait, not the whole transfer, so a peer sending a byte per step
        // can take up to size waits.
        if (!waitFor(descriptor, events, timeoutMs))
            return false;
        const auto moved = step(done, size - done);
        // An interrupted call is retried after waiting again.
        if (moved < 0 && errno == EINTR)
            continue;
        // Zero from recv means the peer closed; counting it as failure keeps the loop from
        // spinning.
        if (moved <= 0)
            return false;
        done += (size_t)moved;
    }
    return true;
}

int newSocket()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return fd;
    // Programs the running instance starts must not inherit it.
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
    return fd;
}
} // namespace

LocalSocket::~LocalSocket()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// The moved-from object is left invalid so that only one object ever closes the descriptor.
LocalSocket::LocalSocket(LocalSocket&& other) noexcept : descriptor(other.descriptor)
{
    other.descriptor = -1;
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    // A self-move must not close the descriptor it keeps.
    if (this != &other)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = other.descriptor;
        other.descriptor = -1;
    }
    return *this;
}

LocalSocket LocalSocket::connectTo(const juce::File& socketFile)
{
    sockaddr_un address;
    if (!makeAddress(socketFile, address))
        return {};
    // From here the object owns the descriptor, so each early return closes it.
    LocalSocket socket(newSocket());
    if (!socket.isValid() ||
        ::connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return {};
    return socket;
}

LocalSocket::ListenResult LocalSocket::listenAt(const juce::File& socketFile, LocalSocket& listening)
{
    sockaddr_un address;
    if (!makeAddress(socketFile, address))
        return ListenResult::failed;
    LocalSocket socket(newSocket());
    if (!socket.isValid())
        return ListenResult::failed;
    // EADDRINUSE means a file already exists at the path; the caller decides whether it is stale.
    if (::bind(socket.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return errno == EADDRINUSE ? ListenResult::addressInUse : ListenResult::failed;
    // The folder is private already; the mode keeps the socket the owner's on its own too.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.descriptor, 4) != 0)
    {
        ::unlink(address.sun_path);
        return ListenResult::failed;
    }
    // listening is only assigned once every step succeeded, so it is left untouched on failure.
    listening = std::move(socket);
    return ListenResult::listening;
}

LocalSocket LocalSocket::acceptConnection() const
{
    int fd = -1;
    // accept is retried when a signal interrupts it; any other failure gives an invalid object.
    do
        fd = ::accept(descriptor, nullptr, nullptr);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return LocalSocket(fd);
}

bool LocalSocket::isPeerSameUser() const
{
#if JUCE_LINUX
    // Linux reports the peer's credentials through SO_PEERCRED; only its user id is compared with
    // this process's effective user.
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::geteuid();
#else
    // The other systems ask getpeereid; the group is fetched but not compared.
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(descriptor, &user, &group) == 0 && user == ::geteuid();
#endif
}

bool LocalSocket::sendAll(const void* data, size_t size, int timeoutMs) const
{
    const auto* bytes = static_cast<const char*>(data);
    return transferAll(descriptor, POLLOUT, size, timeoutMs,
                       [this, bytes](size_t done, size_t remaining)
                       { return ::send(descriptor, bytes + done, remaining, sendFlags); });
}

bool LocalSocket::receiveAll(void* data, size_t size, int timeoutMs) const
{
    auto* bytes = static_cast<char*>(data);
    return transferAll(descriptor, POLLIN, size, timeoutMs,
                       [this, bytes](size_t done, size_t remaining)
                       { return ::recv(descriptor, bytes + done, remaining, 0); });
}
#else
// Without local sockets the descriptor stays -1, so there is nothing to close.
LocalSocket::~LocalSocket() = default;
LocalSocket::LocalSocket(LocalSocket&& other) noexcept : descriptor(other.descriptor)
{
    other.descriptor = -1;
}
LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    // Swapping gives other this object's descriptor, which is always -1 here.
    std::swap(descriptor, other.descriptor);
    return *this;
}
LocalSocket LocalSocket::connectTo(const juce::File&)
{
    return {};
}
LocalSocket::ListenResult LocalSocket::listenAt(const juce::File&, LocalSocket&)
{
    return ListenResult::failed;
}
LocalSocket LocalSocket::acceptConnection() const
{
    return {};
}
bool LocalSocket::isPeerSameUser() const
{
    return false;
}
bool LocalSocket::sendAll(const void*, size_t, int) const
{
    return false;
}
bool LocalSocket::receiveAll(void*, size_t, int) const
{
    return false;
}
#endif
} // namespace application
