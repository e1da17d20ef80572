/*
 * Splits a command line into words while honouring double quotes, and marks which words are
 * arguments. Joins tokens back into one line that splits again into the same non-empty tokens.
 */
#include "app/p40716/startup/CommandLineTokens.h"

namespace p40716_application
{
namespace
{
juce::StringArray splitIntoWords(const juce::String& commandLine)
{
    juce::StringArray words;
    juce::String current;
    bool quoted = false;

    for (auto character : commandLine)
    {
        if (character == '"')
        {
            if (quoted)
            {
                // A closing quote ends the word even when it is empty, so a pair of quotes yields
                // an empty token. A blank right after the quote adds one more empty token.
                words.add(current);
                current.clear();
            }
            quoted = !quoted;
        }
        else if (character == ' ' && !quoted)
        {
            words.add(current);
            current.clear();
        }
        else
        {
            current += character;
        }
    }

    // A trailing empty word is dropped. When a quote is still open at the end, its text is kept as
    // the last word.
    if (current.isNotEmpty())
        words.add(current);
    return words;
}
} // namespace

std::vector<CommandLineToken> splitCommandLine(const juce::String& commandLine)
{
    std::vector<CommandLineToken> tokens;
    bool valueOfPlatformOption = false;
    for (const auto& word : splitIntoWords(commandLine))
    {
        // The platform passes options such as "-NSDocumentRevisionsDebugMode YES".
        const bool isArgument = !valueOfPlatformOption && !word.startsWith("-");
        // Example: "-NSDocumentRevisionsDebugMode YES a.lib" gives the option and then YES as
        // non-arguments, and a.lib as an argument. A "-NS" word that is itself such a value does
        // not claim the next word.
        valueOfPlatformOption = !valueOfPlatformOption && word.startsWith("-NS");
        tokens.push_back({word, isArgument});
    }
    return tokens;
}

juce::String joinCommandLine(const std::vector<CommandLineToken>& tokens)
{
    juce::String line;
    bool quotedPlatformOption = false;
    for (const auto& token : tokens)
    {
        if (token.isArgument && token.text.isEmpty())
            continue;
        // A blank after a closing quote makes an empty token; after a platform option that
        // empty token would take the place of its value.
        if (line.isNotEmpty() && !quotedPlatformOption)
            line << ' ';
        const bool needsQuotes = token.text.isEmpty() || token.text.containsChar(' ');
        line << (needsQuotes ? token.text.quoted('"') : token.text);
        quotedPlatformOption = needsQuotes && !token.isArgument && token.text.startsWith("-NS");
    }
    return line;
}
} // namespace p40716_application
