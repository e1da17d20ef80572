/*
 * Each character outside the allowed set becomes a space, so the length stays the same: "Ab~"
 * gives "Ab ".
 */
#include "ui/p40716/programlist/ProgramNameFilter.h"

namespace p40716_ui
{
namespace
{
const juce::String allowedCharacters(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                     "!?#$%&'()*+,-./:;<=>@");
}

std::optional<juce::String> filterProgramName(const juce::String& typed)
{
    juce::String cleaned;
    bool anyKept = false;
    for (auto character : typed)
    {
        const auto allowed = allowedCharacters.containsChar(character);
        cleaned += allowed ? juce::String::charToString(character) : juce::String(" ");
        // A space is allowed, so a text of only spaces is kept, while "~~" or an empty text gives
        // nothing.
        anyKept = anyKept || allowed;
    }
    if (!anyKept)
        return std::nullopt;
    return cleaned;
}
} // namespace p40716_ui
