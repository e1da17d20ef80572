#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

namespace cli
{
enum class OptionValue
{
    None,     // a switch: --json
    Required, // --program N or --program=N
    Optional, // --virtual-device or --virtual-device=STATE (only with "=")
};

struct OptionSpec
{
    const char* name; // with its dashes: "--program", "-o"
    OptionValue value;
};

// The words of a command after its name: positional arguments and the command's options, in
// any order. "--" ends the options.
class Arguments
{
public:
    // False, with the problem in getProblem, for an unknown option, a missing or unexpected
    // value, or an option given twice.
    bool parse(const juce::StringArray& words, const std::vector<OptionSpec>& knownOptions);

    const juce::String& getProblem() const { return problem; }
    const juce::StringArray& getPositionals() const { return positionals; }
    bool has(const juce::String& name) const { return options.count(name) != 0; }
    // The value given to an option; empty when it has none.
    juce::String getValue(const juce::String& name) const;

private:
    bool takeOption(const juce::String& word, const juce::StringArray& words, int& index,
                    const std::vector<OptionSpec>& knownOptions);

    juce::StringArray positionals;
    std::map<juce::String, juce::String> options;
    juce::String problem;
};
} // namespace cli
