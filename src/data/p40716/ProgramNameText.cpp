/*
 * Reduces a typed program name to characters from one fixed set by replacing the others with
 * spaces, then cuts the result to the record's name length.
 */
#include "data/p40716/ProgramNameText.h"

#include "data/p40716/ProgramData.h"

namespace p40716_data
{
const juce::String& programNameCharacters()
{
    static const juce::String characters(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                         "!?#$%&'()*+,-./:;<=>@");
    return characters;
}

std::optional<juce::String> filterProgramName(const juce::String& typed)
{
    juce::String cleaned;
    bool anyKept = false;
    for (auto character : typed)
    {
        const auto allowed = programNameCharacters().containsChar(character);
        cleaned += allowed ? juce::String::charToString(character) : juce::String(" ");
        // "Bass€Lead" gives "Bass Lead", while "€€" keeps nothing and gives no result.
        anyKept = anyKept || allowed;
    }
    if (!anyKept)
        return std::nullopt;
    return cleaned;
}

juce::String storableProgramName(const juce::String& typed)
{
    // An unusable text gives an empty string here, which setName then pads to 12 blanks; substring
    // keeps at most the first 12 characters.
    const auto cleaned = filterProgramName(typed).value_or(juce::String());
    return cleaned.substring(0, ProgramData::nameLength);
}
} // namespace p40716_data
