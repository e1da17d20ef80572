#pragma once

#include "cli/Command.h"

#include <memory>

namespace cli
{
// The tool's entry: finds the command that the first words name, answers --help, checks
// the options and the positional arguments, and runs the command.
class Tool
{
public:
    Tool();
    ~Tool();

    int run(const juce::StringArray& arguments, Console& console);

private:
    Command* findCommand(const juce::StringArray& arguments) const;
    int runGroup(const juce::String& group, const juce::StringArray& arguments, Console& console) const;
    int runCommand(Command& command, const juce::StringArray& words, Console& console) const;
    juce::String getUsage(const juce::String& group = {}) const;

    std::vector<std::unique_ptr<Command>> commands;
};
} // namespace cli
