#pragma once

#include <juce_core/juce_core.h>

namespace clitest
{
// Starts the built qrvl in `folder` with HOME (and, on Windows, APPDATA) pointing there, its
// standard input read from `input` (the null device when that is no file) and its output and
// error written to the two files, and waits for it to end. With stopAfterMs >= 0 it is first
// stopped after that many milliseconds: interrupted (SIGINT; Ctrl-Break on Windows) or killed
// outright (SIGKILL; on Windows terminated with status 137). Gives the exit status, 128 + N when
// signal N ended it, -1 when it could not be started.
enum class ToolStop
{
    Interrupt,
    Kill,
};
int runToolProcess(const juce::StringArray& arguments, const juce::File& folder, const juce::File& input,
                   const juce::File& output, const juce::File& error, int stopAfterMs,
                   ToolStop stop = ToolStop::Interrupt);
} // namespace clitest
