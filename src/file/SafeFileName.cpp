#include "file/SafeFileName.h"

namespace file
{
namespace
{
bool isRefused(juce::juce_wchar c)
{
    return c < 0x20 || c == 0x7F || juce::String("/\\:*?\"<>|").containsChar(c);
}
} // namespace

juce::String safeFileName(const juce::String& text, const juce::String& fallback)
{
    juce::String name;
    for (auto c : text)
        name += isRefused(c) ? juce::juce_wchar('_') : c;

    // Leading dots would hide the file or climb out of the folder; trailing dots and blanks
    // are dropped by some file systems.
    name = name.trimCharactersAtStart(". ").trimCharactersAtEnd(". ");
    if (name.length() > maxSafeFileNameLength)
        name = name.substring(0, maxSafeFileNameLength).trimCharactersAtEnd(". ");
    return name.isNotEmpty() ? name : fallback;
}

bool isPlainFileName(const juce::String& name)
{
    return name.isNotEmpty() && name != "." && name != ".." && !name.containsAnyOf("/\\");
}
} // namespace file
