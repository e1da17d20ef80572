#include "app/text/ShortcutText.h"

namespace application
{
namespace
{
juce::String capitalised(const juce::String& word)
{
    if (word.isEmpty())
        return word;
    // "cursor up" -> "Cursor Up"; "F2" and "Z" stay.
    juce::StringArray parts;
    parts.addTokens(word, " ", "");
    for (auto& part : parts)
        if (part.isNotEmpty())
            part = part.substring(0, 1).toUpperCase() + part.substring(1);
    return parts.joinIntoString(" ");
}
} // namespace

juce::String shortcutText(const juce::String& frameworkDescription)
{
    // The framework joins a command's keys with ", "; a comma key itself is followed by nothing.
    juce::StringArray alternatives;
    auto rest = frameworkDescription;
    for (int split = rest.indexOf(", "); split >= 0; split = rest.indexOf(", "))
    {
        alternatives.add(rest.substring(0, split));
        rest = rest.substring(split + 2);
    }
    alternatives.add(rest);
    juce::StringArray shown;
    for (const auto& alternative : alternatives)
    {
        juce::StringArray keys;
        keys.addTokens(alternative, "+", "");
        juce::StringArray written;
        for (const auto& key : keys)
            if (key.trim().isNotEmpty())
                written.add(capitalised(key.trim()));
        // A "+" key itself leaves an empty part behind.
        if (alternative.trim().endsWith("+ +") || alternative.trim() == "+")
            written.add("+");
        if (!written.isEmpty())
            shown.add(written.joinIntoString("+"));
    }
    return shown.joinIntoString(", ");
}
} // namespace application
