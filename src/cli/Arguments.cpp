#include "cli/Arguments.h"

namespace cli
{
namespace
{
const OptionSpec* findSpec(const std::vector<OptionSpec>& specs, const juce::String& name)
{
    for (const auto& spec : specs)
        if (name == spec.name)
            return &spec;
    return nullptr;
}
} // namespace

bool Arguments::parse(const juce::StringArray& words, const std::vector<OptionSpec>& specs)
{
    bool optionsEnded = false;
    for (int index = 0; index < words.size(); ++index)
    {
        const auto& word = words[index];
        if (optionsEnded || !word.startsWith("-") || word == "-")
            positionals.add(word);
        else if (word == "--")
            optionsEnded = true;
        else if (!takeOption(word, words, index, specs))
            return false;
    }
    return true;
}

bool Arguments::takeOption(const juce::String& word, const juce::StringArray& words, int& index,
                           const std::vector<OptionSpec>& specs)
{
    const bool hasInlineValue = word.contains("=");
    const auto name = hasInlineValue ? word.upToFirstOccurrenceOf("=", false, false) : word;
    const auto* spec = findSpec(specs, name);
    if (spec == nullptr)
    {
        problem = "unknown option '" + name + "'";
        return false;
    }
    if (has(name))
    {
        problem = "option '" + name + "' given twice";
        return false;
    }

    juce::String value;
    if (hasInlineValue)
    {
        if (spec->value == OptionValue::None)
        {
            problem = "option '" + name + "' takes no value";
            return false;
        }
        value = word.fromFirstOccurrenceOf("=", false, false);
    }
    else if (spec->value == OptionValue::Required)
    {
        if (index + 1 >= words.size())
        {
            problem = "option '" + name + "' needs a value";
            return false;
        }
        value = words[++index];
    }
    if (spec->value == OptionValue::Required && value.isEmpty())
    {
        problem = "option '" + name + "' needs a value";
        return false;
    }
    options[name] = value;
    return true;
}

juce::String Arguments::getValue(const juce::String& name) const
{
    const auto found = options.find(name);
    return found != options.end() ? found->second : juce::String();
}
} // namespace cli
