/*
 * Writes results to one stream and errors to another, flushing after every write so each message
 * shows at once and stays in the order it was written. fail and failUsage print their messages and
 * give the matching exit status. readLine reads the answers from the input stream.
 */
#include "cli/Console.h"

#include "cli/ExitStatus.h"

#include <iostream>
#include <string>

namespace cli
{
Console::Console(std::ostream& out, std::ostream& err, std::istream& in, bool errorGoesToTerminal,
                 bool inputComesFromTerminal)
    : output(out), error(err), input(in), errorIsTerminal(errorGoesToTerminal),
      inputIsTerminal(inputComesFromTerminal)
{
}

void Console::print(const juce::String& text)
{
    output << text.toStdString();
    output.flush();
}

void Console::printLine(const juce::String& text)
{
    print(text + "\n");
}

void Console::printErrorLine(const juce::String& text)
{
    printErrorText(text + "\n");
}

void Console::printErrorText(const juce::String& text)
{
    error << text.toStdString();
    error.flush();
}

int Console::fail(int code, const juce::String& text, const juce::String& detail)
{
    // For example, code 5 with text "cannot open" prints "error 5: cannot open".
    printErrorLine("error " + juce::String(code) + ": " + text);
    if (detail.isNotEmpty())
        printErrorLine(detail);
    return ExitFailure;
}

int Console::failUsage(const juce::String& problem, const juce::String& usage)
{
    printErrorLine("qrvl: " + problem);
    printErrorText(usage);
    return ExitUsage;
}

bool Console::readLine(juce::String& line)
{
    std::string read;
    if (!std::getline(input, read))
        return false;
    // The line's bytes are decoded as UTF-8, and a trailing carriage return is dropped so that
    // input with CRLF line ends gives the same text.
    line = juce::String::fromUTF8(read.c_str()).trimCharactersAtEnd("\r");
    return true;
}
} // namespace cli
