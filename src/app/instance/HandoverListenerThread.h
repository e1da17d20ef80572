#pragma once

#include "app/instance/LocalSocket.h"

#include <functional>

namespace application
{
// Serves the listening socket of the running instance: reads each second start's command
// line, hands it on and answers whether it was taken. One connection at a time; a peer that
// stalls is dropped after a time-out, so it cannot stop later starts from being heard.
class HandoverListenerThread : public juce::Thread
{
public:
    // Called on this thread with each well-formed command line; returns whether it was taken.
    using Delivery = std::function<bool(const juce::String& commandLine)>;

    HandoverListenerThread(LocalSocket listeningSocket, Delivery delivery);
    // Stops the thread.
    ~HandoverListenerThread() override;

    void run() override;

private:
    void serve(const LocalSocket& connection) const;
    // Wakes the waiting thread so that it sees threadShouldExit at once.
    void wake();

    LocalSocket listener;
    Delivery deliver;
    int wakeReadEnd = -1;
    int wakeWriteEnd = -1;
};
} // namespace application
