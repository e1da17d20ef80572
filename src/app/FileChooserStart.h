#pragma once

#include <juce_core/juce_core.h>

namespace application
{
// Where a file chooser opens: in the folder last chosen in one (kept in the settings), else in
// the user's documents folder, never in the working folder of the process; and, for saving,
// with a proposed file name.
class FileChooserStart
{
public:
    // The stored folder when it still exists, else the fallback.
    static juce::File folder(const juce::String& storedFolder, const juce::File& fallback);

    // The document's name, else "Untitled", with the extension of the chooser's pattern
    // ("*.qrvllib" gives ".qrvllib"; a pattern without one adds none).
    static juce::String proposedName(const juce::File& document, const juce::String& pattern);

    // The folder to keep after a file was chosen: the one that holds it.
    static juce::String folderToKeep(const juce::File& chosen);
};
} // namespace application
