#pragma once

#include <juce_core/juce_core.h>

#include <iosfwd>

namespace cli
{
// Where the tool talks: results go to standard output; errors, progress and questions to
// standard error; answers come from standard input. Texts are written as UTF-8.
class Console
{
public:
    Console(std::ostream& output, std::ostream& error, std::istream& input, bool errorIsTerminal,
            bool inputIsTerminal);

    void print(const juce::String& text);
    void printLine(const juce::String& text);
    void printErrorLine(const juce::String& text);
    // Writes to standard error as it is, without a line end, and flushes.
    void printErrorText(const juce::String& text);

    // "error N: TEXT" and, when there is one, the detail on the next line; gives ExitFailure.
    int fail(int code, const juce::String& text, const juce::String& detail = {});
    // "qrvl: PROBLEM" and the usage; gives ExitUsage.
    int failUsage(const juce::String& problem, const juce::String& usage);

    // One line of standard input without its line end; false at the end of the input.
    bool readLine(juce::String& line);

    bool isErrorTerminal() const { return errorIsTerminal; }
    bool isInputTerminal() const { return inputIsTerminal; }

private:
    std::ostream& output;
    std::ostream& error;
    std::istream& input;
    const bool errorIsTerminal;
    const bool inputIsTerminal;
};
} // namespace cli
