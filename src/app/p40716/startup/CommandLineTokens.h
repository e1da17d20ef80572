#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_application
{
// One token of a command line. Options ("-..."), and the value that follows a platform option
// ("-NS..."), are no arguments; every other token may name a file.
struct CommandLineToken
{
    juce::String text;
    bool isArgument = false;
};

// A double quote opens a token that ends at the next quote (and may be empty); outside quotes
// a blank ends the token, so consecutive blanks give empty tokens, which name no file.
std::vector<CommandLineToken> splitCommandLine(const juce::String& commandLine);

// The tokens as one command line that splits into the same non-empty tokens: a token with a
// blank, or an empty option value, is put in quotes; empty arguments are left out. No blank
// follows a quoted platform option, so that its value stays its value.
juce::String joinCommandLine(const std::vector<CommandLineToken>& tokens);
} // namespace p40716_application
