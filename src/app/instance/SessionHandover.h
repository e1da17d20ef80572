#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace application
{
// The hand-over of a second start's command line where the framework's window messages carry
// it (Windows): the running instance holds a lock named after the program and the user and
// listens to the framework's broadcast messages; a second start finds the lock taken and
// broadcasts its command line, which only windows of the user's own desktop receive.
//
// The framework's own single-instance mechanism does the same, but hands the command line
// over as typed, so that a relative path would be taken in the running instance's folder,
// and its lock is one for the whole machine, so that a second user's start would end without
// a window. Let moreThanOneInstanceAllowed() return true and use this instead. Message
// thread only.
class SessionHandover : private juce::ActionListener
{
public:
    using Receiver = std::function<void(const juce::String& commandLine)>;

    explicit SessionHandover(const juce::String& programName);
    ~SessionHandover() override;

    // Takes the lock and listens, giving each command line received to the receiver. False
    // when another instance of the user holds the lock: hand over to it instead.
    bool startListening(Receiver receiver);
    // Sends the command line to the instance that holds the lock.
    void handOver(const juce::String& commandLine) const;

private:
    void actionListenerCallback(const juce::String& message) override;

    const juce::String messagePrefix;
    juce::InterProcessLock lock;
    Receiver receiverInUse;
    bool listening = false;
};
} // namespace application
