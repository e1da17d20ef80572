/*
 * Resolves command-line paths against the current working directory.
 */
#include "cli/FileKind.h"

namespace cli
{
juce::File fileFromArgument(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}
} // namespace cli
