#pragma once

#include <juce_core/juce_core.h>

namespace p40716_ui
{
// What a drop on the main window does: only the first library, program or .syx file counts.
struct DroppedFileChoice
{
    enum class Kind
    {
        none,
        library,
        program,
        syx
    };

    Kind kind = Kind::none;
    juce::File file;

    static DroppedFileChoice fromPaths(const juce::StringArray& paths);
};

// Opens what was dropped: a library file as the document, a program file into the selected
// program, a .syx dump as File > Import .syx does. Errors are reported by the implementation.
class DroppedFileOpener
{
public:
    virtual ~DroppedFileOpener() = default;
    virtual void openLibrary(const juce::File& file) = 0;
    virtual void loadProgram(const juce::File& file) = 0;
    virtual void importSyx(const juce::File& file) = 0;
};
} // namespace p40716_ui
