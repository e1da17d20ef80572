#include "ui/p40716/mainwindow/DroppedFiles.h"

namespace p40716_ui
{
DroppedFileChoice DroppedFileChoice::fromPaths(const juce::StringArray& paths)
{
    for (const auto& path : paths)
    {
        const juce::File file(path);
        if (file.hasFileExtension(".qrvllib"))
            return {Kind::library, file};
        if (file.hasFileExtension(".qrvlprog"))
            return {Kind::program, file};
    }
    return {};
}
} // namespace p40716_ui
