#pragma once

#include "cli/DeviceExchangeCommand.h"
#include "data/p40716/LibraryComparison.h"

namespace cli
{
// qrvl diff A B [--json] [--exit-code] [--virtual-device[=STATE]] [--in NAME --out NAME]
class DiffCommand : public DeviceExchangeCommand
{
public:
    juce::StringArray getWords() const override { return {"diff"}; }
    int getNumPositionals() const override { return 2; }
    std::vector<OptionSpec> getOptions() const override;
    juce::String getSynopsis() const override
    {
        return "diff A B [--json] [--exit-code] [--virtual-device[=STATE]] [--in NAME --out NAME]";
    }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;

private:
    // Fills one side from a file or, for "device", from the quarvel; gives the exit status.
    int load(const juce::String& word, const Arguments& arguments, Console& console,
             p40716_data::LibraryContents& side) const;
};
} // namespace cli
