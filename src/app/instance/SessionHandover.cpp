/*
 * Elects the running instance by a named inter-process lock built from the program and logon name.
 * It carries a second start's command line to that instance as a framework broadcast message,
 * prefixed with the program name. The destructor undoes listening only after startListening
 * succeeded.
 */
#include "app/instance/SessionHandover.h"

namespace application
{
SessionHandover::SessionHandover(const juce::String& programName)
    : messagePrefix(programName + "/"), lock(programName + " " + juce::SystemStats::getLogonName())
{
}

SessionHandover::~SessionHandover()
{
    if (!listening)
        return;
    juce::MessageManager::getInstance()->deregisterBroadcastListener(this);
    lock.exit();
}

bool SessionHandover::startListening(Receiver receiver)
{
    if (listening)
        return true;
    // A time-out of zero tries once, so a lock held by another instance fails at once.
    if (!lock.enter(0))
        return false;
    receiverInUse = std::move(receiver);
    juce::MessageManager::getInstance()->registerBroadcastListener(this);
    listening = true;
    return true;
}

void SessionHandover::handOver(const juce::String& commandLine) const
{
    juce::MessageManager::broadcastMessage(messagePrefix + commandLine);
}

void SessionHandover::actionListenerCallback(const juce::String& message)
{
    // Other programs of the framework broadcast too.
    if (message.startsWith(messagePrefix) && receiverInUse)
        receiverInUse(message.substring(messagePrefix.length()));
}
} // namespace application
