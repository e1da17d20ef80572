#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace testsupport
{
// The argument and environment vectors for posix_spawn: the program with its arguments, and
// this process's environment with HOME pointing at `home`, so that a started program never
// reaches the real home folder.
class SpawnArguments
{
public:
    SpawnArguments(const std::string& program, const juce::StringArray& arguments, const juce::File& home);

    char* const* argv() { return argumentPointers.data(); }
    char* const* envp() { return variablePointers.data(); }

private:
    std::vector<std::string> words;
    std::vector<std::string> variables;
    std::vector<char*> argumentPointers;
    std::vector<char*> variablePointers;
};
} // namespace testsupport
