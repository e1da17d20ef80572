#pragma once

#include "cli/Console.h"

#include <functional>
#include <juce_core/juce_core.h>

namespace midi
{
class MidiCommunicationProcess;
}

namespace cli
{
// Watches a running process from its own thread: draws its progress as a bar on standard
// error when that is a terminal, and turns Ctrl-C into the Cancel the dialog would offer.
class ProgressWatcher : private juce::Thread
{
public:
    ProgressWatcher(midi::MidiCommunicationProcess& process, Console& console, std::function<void()> cancel);
    ~ProgressWatcher() override;

    void start();
    // Draws the last state and ends the line of the bar.
    void finish();

private:
    void run() override;
    void draw();

    midi::MidiCommunicationProcess& process;
    Console& console;
    std::function<void()> cancel;
    const juce::String title;
    bool cancelSent = false;
};
} // namespace cli
