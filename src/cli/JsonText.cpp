/*
 * Hand-escapes JSON strings and writes bytes as hex for the tool's JSON output.
 */
#include "cli/JsonText.h"

namespace cli
{
juce::String jsonString(const juce::String& text)
{
    juce::String quoted = "\"";
    for (auto pointer = text.getCharPointer(); !pointer.isEmpty();)
    {
        const auto character = pointer.getAndAdvance();
        switch (character)
        {
        case '"':
            quoted << "\\\"";
            break;
        case '\\':
            quoted << "\\\\";
            break;
        case '\n':
            quoted << "\\n";
            break;
        case '\r':
            quoted << "\\r";
            break;
        case '\t':
            quoted << "\\t";
            break;
        default:
            if (character < 0x20)
                quoted << "\\u" << juce::String::toHexString(static_cast<int>(character)).paddedLeft('0', 4);
            else
                quoted << juce::String::charToString(character);
        }
    }
    return quoted + "\"";
}

juce::String hexDigits(const void* bytes, size_t size)
{
    // A group size of zero means no spaces between the byte pairs.
    return juce::String::toHexString(bytes, static_cast<int>(size), 0);
}
} // namespace cli
