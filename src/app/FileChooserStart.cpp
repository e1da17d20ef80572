/*
 * Stateless helpers choosing a chooser's start folder and proposed file name from stored strings
 * and File values.
 */
#include "app/FileChooserStart.h"

#include "app/text/LocalizedText.h"

namespace application
{
juce::File FileChooserStart::folder(const juce::String& storedFolder, const juce::File& fallback)
{
    // A relative or empty stored string is refused before any File is built from it.
    if (juce::File::isAbsolutePath(storedFolder))
    {
        const juce::File stored(storedFolder);
        if (stored.isDirectory())
            return stored;
    }
    return fallback;
}

juce::String FileChooserStart::proposedName(const juce::File& document, const juce::String& pattern)
{
    // Only the first pattern counts: "*.qrvllib;*.syx" gives ".qrvllib", while "*" or "*.*;x" give
    // "" and ".*" only when the pattern starts with "*.".
    const auto firstPattern = pattern.upToFirstOccurrenceOf(";", false, false).trim();
    const auto extension = firstPattern.startsWith("*.") ? firstPattern.substring(1) : juce::String();
    const auto name =
        // The name the window's title gives an untitled document, in the user's language.
        document == juce::File() ? localizedText("CommonUntitledFileName")
                                 : document.getFileNameWithoutExtension();
    return name + extension;
}

juce::String FileChooserStart::folderToKeep(const juce::File& chosen)
{
    return chosen.getParentDirectory().getFullPathName();
}
} // namespace application
