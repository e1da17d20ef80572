/*
 * Splits a command's words into positionals and options checked against a spec list. parse walks
 * the words in order and hands each option word to takeOption, which may consume the following
 * word as the value and leaves a problem text on failure.
 */
#include "cli/Arguments.h"

namespace cli
{
namespace
{
const OptionSpec* findOption(const std::vector<OptionSpec>& knownOptions, const juce::String& name)
{
    for (const auto& known : knownOptions)
        if (name == known.name)
            return &known;
    return nullptr;
}
} // namespace

bool Arguments::parse(const juce::StringArray& words, const std::vector<OptionSpec>& knownOptions)
{
    bool optionsEnded = false;
    for (int index = 0; index < words.size(); ++index)
    {
        const auto& word = words[index];
        // A lone "-" counts as a positional, as does every word after "--", even one starting with
        // a dash.
        if (optionsEnded || !word.startsWith("-") || word == "-")
            positionals.add(word);
        else if (word == "--")
            optionsEnded = true;
        else if (!takeOption(word, words, index, knownOptions))
            return false;
    }
    return true;
}

bool Arguments::takeOption(const juce::String& word, const juce::StringArray& words, int& index,
                           const std::vector<OptionSpec>& knownOptions)
{
    const bool hasInlineValue = word.contains("=");
    // For "--program=5" the name is "--program" and the value below is "5"; names must match a
    // spec exactly.
    const auto name = hasInlineValue ? word.upToFirstOccurrenceOf("=", false, false) : word;
    const auto* known = findOption(knownOptions, name);
    if (known == nullptr)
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
        if (known->value == OptionValue::None)
        {
            problem = "option '" + name + "' takes no value";
            return false;
        }
        value = word.fromFirstOccurrenceOf("=", false, false);
    }
    else if (known->value == OptionValue::Required)
    {
        if (index + 1 >= words.size())
        {
            problem = "option '" + name + "' needs a value";
            return false;
        }
        // Advances the caller's index past the value, so "--program 5" consumes both words and
        // parse never sees "5" as a positional.
        value = words[++index];
    }
    // Also rejects "--program=" and an empty following word.
    if (known->value == OptionValue::Required && value.isEmpty())
    {
        problem = "option '" + name + "' needs a value";
        return false;
    }
    // An Optional option given without "=" is stored with an empty value, so only has() shows that
    // it was given.
    options[name] = value;
    return true;
}

juce::String Arguments::getValue(const juce::String& name) const
{
    const auto found = options.find(name);
    return found != options.end() ? found->second : juce::String();
}
} // namespace cli
