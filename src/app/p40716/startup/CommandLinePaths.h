#pragma once

#include <juce_core/juce_core.h>

namespace p40716_application
{
// The command line with every file path made absolute in `workingFolder`, the folder the
// program was started in. A second start hands its command line to the program already
// running, whose own working folder may be any other: a relative path has to be resolved
// before it leaves the process that was given it.
juce::String withAbsolutePaths(const juce::String& commandLine, const juce::File& workingFolder);

// The file a path of a command line names. Paths arrive absolute; one that does not is taken
// in this process's working folder rather than refused.
juce::File commandLineFile(const juce::String& path);
} // namespace p40716_application
