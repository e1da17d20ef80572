#pragma once

#include "app/p40716/startup/CommandLineActions.h"

namespace p40716_application
{
// Opens the first library, program or preset file named on a command line, given at start or
// handed over by a second launch. Made on the stack for one command line.
class CommandLineProcessor
{
public:
    explicit CommandLineProcessor(CommandLineActions& actions);

    void process(const juce::String& commandLine);

private:
    CommandLineActions& actions;
};
} // namespace p40716_application
