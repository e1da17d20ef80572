#pragma once

#include "cli/Arguments.h"
#include "cli/Console.h"

namespace cli
{
// One command of the tool: its words ("tuning import"), the number of positional arguments,
// its options, its help, and what it does.
class Command
{
public:
    virtual ~Command() = default;

    virtual juce::StringArray getWords() const = 0;
    virtual int getNumPositionals() const = 0;
    // The most positional arguments taken; -1 for any number from getNumPositionals up.
    virtual int getMaxPositionals() const { return getNumPositionals(); }
    virtual std::vector<OptionSpec> getOptions() const = 0;
    // The synopsis line, without "qrvl ".
    virtual juce::String getSynopsis() const = 0;
    // What the command does, its options and examples, after the synopsis.
    virtual juce::String getDescription() const = 0;

    // Runs with arguments already checked against the options and the positional count;
    // gives the exit status.
    virtual int run(const Arguments& arguments, Console& console) = 0;

    juce::String getUsage() const { return "Usage: qrvl " + getSynopsis() + "\n"; }
    juce::String getHelp() const { return getUsage() + "\n" + getDescription(); }

    // Reports a wrong command line with this command's usage.
    int failUsage(Console& console, const juce::String& problem) const
    {
        return console.failUsage(problem, getUsage() + "Run 'qrvl " + getWords().joinIntoString(" ") +
                                              " --help' for more.\n");
    }
};
} // namespace cli
