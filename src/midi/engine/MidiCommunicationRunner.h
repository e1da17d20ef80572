#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
class MidiCommunicationProcess;

// What runs a process for the communication manager: the modal communication dialog in the
// application, a headless runner in the command-line tool and the tests.
class MidiCommunicationRunner
{
public:
    virtual ~MidiCommunicationRunner() = default;

    // Opens the ports, runs the process on a communication thread until it returns and
    // gives 0 when it succeeded, 1 otherwise (also when the ports could not be opened).
    virtual int runModal(const juce::String& title, MidiCommunicationProcess& process,
                         bool keepOpenOnSuccess) = 0;
};
} // namespace midi
