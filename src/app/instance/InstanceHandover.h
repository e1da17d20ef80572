#pragma once

#include "app/instance/HandoverListenerThread.h"

#include <functional>
#include <memory>

namespace application
{
// Lets a second start of the program hand its command line to the instance already running,
// which then opens the files as if they had been opened from the desktop (POSIX systems;
// SessionHandover on Windows). The framework's own mechanism only refuses a second start on
// Linux, and elsewhere hands the command line over with its relative paths. The instances meet at a local
// socket in a folder of the user's settings folder that only the user can enter (mode 0700; the socket file
// itself is 0600), so other users on the same machine can neither send command lines nor listen in place of
// the running instance.
//
// Use in the application object (let moreThanOneInstanceAllowed() return true so that the
// framework does not swallow the second start):
//
//     handover = std::make_unique<application::InstanceHandover>(settingsFolder);
//     if (handover->tryHandOver(commandLine)) { quit(); return; }  // someone else runs
//     handover->startListening([this](const juce::String& line) { anotherInstanceStarted(line); });
//
// and reset the object in shutdown(). When startListening finds another instance that came
// up meanwhile, hand over to it instead. Message thread only.
class InstanceHandover
{
public:
    using Receiver = std::function<void(const juce::String& commandLine)>;

    static constexpr const char* folderName = "Instance";
    static constexpr const char* socketName = "handover.socket";

    // Whether the platform has the local sockets this needs; on Windows SessionHandover does
    // the job.
    static constexpr bool isAvailable()
    {
#if JUCE_WINDOWS
        return false;
#else
        return true;
#endif
    }

    explicit InstanceHandover(const juce::File& settingsFolder);
    // Stops listening and removes the socket file.
    ~InstanceHandover();

    // Sends the command line to the running instance; true when it took it. False when none
    // runs, it refused or did not answer, or the command line is larger than 64 KiB.
    bool tryHandOver(const juce::String& commandLine) const;

    enum class ListenResult
    {
        listening,
        anotherInstanceRunning,
        unavailable // no private folder or socket could be made; the program runs without
    };
    // Starts listening for later starts; each command line received is given to the receiver
    // on the message thread. A socket file left behind by an instance that crashed is
    // replaced.
    ListenResult startListening(Receiver receiver);
    void stopListening();

    juce::File getSocketFile() const
    {
        return socketFile;
    }

private:
    bool makePrivateFolder() const;
    LocalSocket::ListenResult listen(LocalSocket& listening) const;

    juce::File socketFile;
    std::shared_ptr<Receiver> receiverInUse;
    std::unique_ptr<HandoverListenerThread> listenerThread;
};
} // namespace application
