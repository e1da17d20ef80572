#pragma once

#include "cli/Console.h"
#include "midi/engine/MidiCommunicationError.h"

namespace midi
{
class MidiCommunicationProcess;
class MidiDeviceManager;
} // namespace midi

namespace cli
{
// Runs one exchange without a dialog, the way the communication dialog would: opens the
// ports, runs the process on its communication thread and waits for it, with a progress
// bar and Ctrl-C as Cancel.
class ExchangeRunner
{
public:
    ExchangeRunner(midi::MidiDeviceManager& deviceManager, Console& console);

    // The process's result; FailedToOpenDialog when the ports did not open, so that the
    // process never ran.
    midi::MidiCommunicationError run(midi::MidiCommunicationProcess& process);

private:
    midi::MidiDeviceManager& deviceManager;
    Console& console;
};
} // namespace cli
