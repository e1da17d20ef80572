#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace clitest
{
// What one run of the tool left behind.
struct QrvlRun
{
    // -1 when the tool could not be started; 128 + N when signal N ended it.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Runs the built qrvl binary with the given arguments in `folder` (relative paths in the
// arguments point there), with `input` on its standard input and HOME set to the folder, so
// that nothing reaches the real home folder. Waits for it to end; with interruptAfterMs it
// first sends it SIGINT (Ctrl-C) after that many milliseconds.
QrvlRun runQrvl(const juce::StringArray& arguments, const juce::File& folder, const std::string& input = {},
                int interruptAfterMs = -1);

// Runs it as runQrvl does and kills it outright (SIGKILL) after that many milliseconds.
QrvlRun runQrvlKilledAfter(const juce::StringArray& arguments, const juce::File& folder, int killAfterMs);
} // namespace clitest
