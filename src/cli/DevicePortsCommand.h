/*
 * Declares the device ports command: the words "device ports", no positional arguments, and one
 * option, --virtual-device, which takes no value.
 */
#pragma once

#include "cli/Command.h"

namespace cli
{
// qrvl device ports [--virtual-device]
class DevicePortsCommand : public Command
{
public:
    juce::StringArray getWords() const override { return {"device", "ports"}; }
    int getNumPositionals() const override { return 0; }
    std::vector<OptionSpec> getOptions() const override { return {{"--virtual-device", OptionValue::None}}; }
    juce::String getSynopsis() const override { return "device ports [--virtual-device]"; }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;
};
} // namespace cli
