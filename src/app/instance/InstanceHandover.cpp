#include "app/instance/InstanceHandover.h"

#include "app/instance/HandoverMessage.h"

#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace application
{
namespace
{
constexpr int sendTimeoutMs = 2000;
// The running instance answers as soon as it has read the message; it does not wait for the
// message thread.
constexpr int answerTimeoutMs = 5000;

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
bool isSocketFile(const juce::File& file)
{
    struct stat info;
    return ::lstat(file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Not juce::File::deleteFile: the framework takes a socket file for a folder (the bits of its
// mode include the folder bit) and tries to remove it as one.
bool removeSocketFile(const juce::File& file)
{
    return ::unlink(file.getFullPathName().toRawUTF8()) == 0;
}

// The folder must be the user's own and closed to everyone else.
bool makeOwnerOnlyFolder(const juce::File& folder)
{
    folder.getParentDirectory().createDirectory();
    const auto* path = folder.getFullPathName().toRawUTF8();
    if (::mkdir(path, S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(path, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(path, S_IRWXU) == 0;
}
#else
bool isSocketFile(const juce::File&)
{
    return false;
}

bool removeSocketFile(const juce::File&)
{
    return false;
}

bool makeOwnerOnlyFolder(const juce::File&)
{
    return false;
}
#endif
} // namespace

InstanceHandover::InstanceHandover(const juce::File& settingsFolder)
    : socketFile(settingsFolder.getChildFile(folderName).getChildFile(socketName))
{
}

InstanceHandover::~InstanceHandover()
{
    stopListening();
}

bool InstanceHandover::tryHandOver(const juce::String& commandLine) const
{
    const auto message = handover::encode(commandLine);
    if (!message)
        return false;
    const auto connection = LocalSocket::connectTo(socketFile);
    if (!connection.isValid() || !connection.isPeerSameUser())
        return false;
    auto answer = handover::rejected;
    return connection.sendAll(message->getData(), message->getSize(), sendTimeoutMs) &&
           connection.receiveAll(&answer, 1, answerTimeoutMs) && answer == handover::accepted;
}

LocalSocket::ListenResult InstanceHandover::listen(LocalSocket& socket) const
{
    const auto result = LocalSocket::listenAt(socketFile, socket);
    if (result != LocalSocket::ListenResult::addressInUse)
        return result;
    // A socket that answers belongs to a running instance; one that does not was left behind
    // by an instance that ended without removing it.
    if (LocalSocket::connectTo(socketFile).isValid())
        return result;
    if (!isSocketFile(socketFile) || !removeSocketFile(socketFile))
        return LocalSocket::ListenResult::failed;
    return LocalSocket::listenAt(socketFile, socket);
}

InstanceHandover::ListenResult InstanceHandover::startListening(Receiver receiver)
{
    stopListening();
    if (!makeOwnerOnlyFolder(socketFile.getParentDirectory()))
        return ListenResult::unavailable;

    LocalSocket socket;
    switch (listen(socket))
    {
    case LocalSocket::ListenResult::addressInUse:
        return ListenResult::anotherInstanceRunning;
    case LocalSocket::ListenResult::failed:
        return ListenResult::unavailable;
    case LocalSocket::ListenResult::listening:
        break;
    }

    // Messages still queued when listening stops find the receiver gone and do nothing.
    receiverInUse = std::make_shared<Receiver>(std::move(receiver));
    std::weak_ptr<Receiver> weakReceiver = receiverInUse;
    listenerThread =
        std::make_unique<HandoverListenerThread>(std::move(socket),
                                                 [weakReceiver](const juce::String& commandLine)
                                                 {
                                                     return juce::MessageManager::callAsync(
                                                         [weakReceiver, commandLine]
                                                         {
                                                             if (const auto receiverNow = weakReceiver.lock())
                                                                 (*receiverNow)(commandLine);
                                                         });
                                                 });
    listenerThread->startThread();
    return ListenResult::listening;
}

void InstanceHandover::stopListening()
{
    if (listenerThread == nullptr)
        return;
    listenerThread.reset();
    receiverInUse.reset();
    removeSocketFile(socketFile);
}
} // namespace application
