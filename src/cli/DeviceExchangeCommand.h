#pragma once

#include "cli/Command.h"

#include <functional>
#include <memory>

namespace midi
{
class MidiCommunicationProcess;
}

namespace p40716_midi
{
class MidiCommunicationProcessFactory;
}

namespace cli
{
class DeviceConnection;

// What `device receive` and `device write` share: the options that choose the device, and
// one exchange with it through a communication process, without a dialog.
class DeviceExchangeCommand : public Command
{
public:
    int getNumPositionals() const override { return 1; }
    std::vector<OptionSpec> getOptions() const override;

protected:
    using ProcessMaker = std::function<std::unique_ptr<midi::MidiCommunicationProcess>(
        const p40716_midi::MidiCommunicationProcessFactory&)>;

    static juce::String getDeviceOptionsHelp();

    // The problem with the device options and --program; empty when there is none.
    juce::String checkDeviceOptions(const Arguments& arguments) const;

    // Runs the process that makeProcess builds on the chosen device and reports a failure.
    // The virtual device's state is loaded before and, unless the exchange only reads, saved
    // after, whatever the outcome.
    int exchange(const Arguments& arguments, Console& console, const ProcessMaker& makeProcess,
                 bool savesState = true) const;

private:
    // The ports, the exchange and its result, with the detail text to report for a failure.
    struct Outcome;
    static Outcome runOn(DeviceConnection& connection, const Arguments& arguments, Console& console,
                         const ProcessMaker& makeProcess);
};
} // namespace cli
