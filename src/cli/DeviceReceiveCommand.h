#pragma once

#include "cli/DeviceExchangeCommand.h"

namespace cli
{
// qrvl device receive OUT [--program N] [--virtual-device[=STATE]] [--in NAME --out NAME]
class DeviceReceiveCommand : public DeviceExchangeCommand
{
public:
    juce::StringArray getWords() const override { return {"device", "receive"}; }
    juce::String getSynopsis() const override
    {
        return "device receive OUT [--program N] [--db FILE] [--virtual-device[=STATE]] [--in NAME --out "
               "NAME]";
    }
    std::vector<OptionSpec> getOptions() const override;
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;
};
} // namespace cli
