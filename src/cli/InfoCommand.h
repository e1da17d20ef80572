/*
 * Declares the info command, with the word "info", exactly one positional FILE, and --json as its
 * only option, a flag that takes no value.
 */
#pragma once

#include "cli/Command.h"

namespace cli
{
// qrvl info FILE [--json]
class InfoCommand : public Command
{
public:
    juce::StringArray getWords() const override { return {"info"}; }
    int getNumPositionals() const override { return 1; }
    std::vector<OptionSpec> getOptions() const override { return {{"--json", OptionValue::None}}; }
    juce::String getSynopsis() const override { return "info FILE [--json]"; }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;
};
} // namespace cli
