/*
 * Builds the null-terminated argument and environment arrays that posix_spawn takes, from the
 * program, its arguments and this process's environment with HOME replaced. The object owns the
 * strings and the pointer arrays point into them, so the arrays are usable only while it lives.
 */
#include "support/SpawnArguments.h"

// posix_spawn's vectors; on Windows the tests start programs through CreateProcess instead.
#if !JUCE_WINDOWS
extern char** environ;

namespace testsupport
{
namespace
{
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    // The closing null pointer ends each array, as posix_spawn expects.
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

SpawnArguments::SpawnArguments(const std::string& program, const juce::StringArray& arguments,
                               const juce::File& home)
{
    words.push_back(program);
    for (const auto& argument : arguments)
        words.push_back(argument.toStdString());

    variables.push_back("HOME=" + home.getFullPathName().toStdString());
    // Every inherited entry starting with HOME= is dropped, so the HOME placed first is the only
    // one.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("HOME=", 0) != 0)
            variables.emplace_back(*variable);

    argumentPointers = pointersTo(words);
    variablePointers = pointersTo(variables);
}
} // namespace testsupport
#endif
