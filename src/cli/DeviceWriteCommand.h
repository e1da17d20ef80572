#pragma once

#include "cli/DeviceExchangeCommand.h"

namespace p40716_application
{
class BackupFolder;
}

namespace cli
{
// qrvl device write IN [--program N] [--backup DIR] [--verify] [--db FILE]
//                     [--virtual-device[=STATE]] [--in NAME --out NAME] [--yes]
class DeviceWriteCommand : public DeviceExchangeCommand
{
public:
    juce::StringArray getWords() const override { return {"device", "write"}; }
    std::vector<OptionSpec> getOptions() const override;
    juce::String getSynopsis() const override
    {
        return "device write IN [--program N] [--backup DIR] [--verify] [--db FILE] "
               "[--virtual-device[=STATE]] [--in NAME --out NAME] [--yes]";
    }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;

private:
    // The application's write warning, answered on standard input.
    static bool confirmWrite(Console& console);
};
} // namespace cli
