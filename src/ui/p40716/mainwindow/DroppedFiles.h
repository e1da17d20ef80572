#pragma once

#include <juce_core/juce_core.h>

namespace p40716_ui
{
// What a drop on the main window does: only the first library or program file counts.
struct DroppedFileChoice
{
    enum class Kind
    {
        none,
        library,
        program
    };

    Kind kind = Kind::none;
    juce::File file;

    static DroppedFileChoice fromPaths(const juce::StringArray& paths);
};

// Opens what was dropped: a library file as the document, a program file into the selected
// program. Errors are reported by the implementation.
class DroppedFileOpener
{
public:
    virtual ~DroppedFileOpener() = default;
    virtual void openLibrary(const juce::File& file) = 0;
    virtual void loadProgram(const juce::File& file) = 0;
};
} // namespace p40716_ui
