/*
 * Resolves the file arguments of a command line against a given folder and joins the tokens again,
 * and turns a single path into a File in the current working folder.
 */
#include "app/p40716/startup/CommandLinePaths.h"

#include "app/p40716/startup/CommandLineTokens.h"

namespace p40716_application
{
juce::String withAbsolutePaths(const juce::String& commandLine, const juce::File& workingFolder)
{
    auto tokens = splitCommandLine(commandLine);
    for (auto& token : tokens)
        if (token.isArgument && token.text.isNotEmpty())
            token.text = workingFolder.getChildFile(token.text).getFullPathName();
    return joinCommandLine(tokens);
}

juce::File commandLineFile(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}
} // namespace p40716_application
