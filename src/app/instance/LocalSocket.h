#pragma once

#include <juce_core/juce_core.h>

namespace application
{
// One stream socket of the local (AF_UNIX) family, closed with the object. Only the user's own
// processes can reach it: the socket file is made readable and writable by its owner alone,
// and the listening side also checks who is connecting. On platforms without local sockets
// every operation fails.
class LocalSocket
{
public:
    LocalSocket() = default;
    ~LocalSocket();
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;

    bool isValid() const { return descriptor >= 0; }
    int getDescriptor() const { return descriptor; }

    // A connection to whoever listens at the socket file; invalid when nobody does.
    static LocalSocket connectTo(const juce::File& socketFile);

    enum class ListenResult
    {
        listening,
        addressInUse, // the socket file exists, whether or not anyone still listens there
        failed
    };
    // Binds a new listening socket to the socket file, mode 0600.
    static ListenResult listenAt(const juce::File& socketFile, LocalSocket& listening);

    // The next waiting connection; invalid when there is none or it failed.
    LocalSocket acceptConnection() const;
    // True when the connected peer runs as the same user as this process.
    bool isPeerSameUser() const;

    // Both return false when the peer closed, an error occurred or timeoutMs passed while
    // waiting for the peer.
    bool sendAll(const void* data, size_t size, int timeoutMs) const;
    bool receiveAll(void* data, size_t size, int timeoutMs) const;

private:
    explicit LocalSocket(int openDescriptor) : descriptor(openDescriptor) {}

    int descriptor = -1;
};
} // namespace application
