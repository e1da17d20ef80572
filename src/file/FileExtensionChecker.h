#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// Forces a file name to carry one extension, as the save commands do with the names the
// user types.
class FileExtensionChecker
{
public:
    // A dot is put in front when the given extension has none.
    explicit FileExtensionChecker(const juce::String& extension);

    const juce::String& getExtension() const { return extension; }

    // The same folder and name with the last extension (from the last dot on) replaced;
    // a name without a dot gets the extension appended.
    juce::File applyTo(const juce::File& file) const;

private:
    juce::String extension;
};
} // namespace file
