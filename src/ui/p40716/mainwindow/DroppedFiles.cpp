/*
 * Finds the kind of a drop from file extensions, going through the paths in the order given.
 */
#include "ui/p40716/mainwindow/DroppedFiles.h"

#include "file/p40716/FileExtensions.h"

namespace p40716_ui
{
DroppedFileChoice DroppedFileChoice::fromPaths(const juce::StringArray& paths)
{
    // The first path with a known extension decides the kind. Within one path, the library
    // extension is tested before program and .syx. With no match, the result is kind none with a
    // default File.
    for (const auto& path : paths)
    {
        const juce::File file(path);
        if (file.hasFileExtension(p40716_file::extension::library))
            return {Kind::library, file};
        if (file.hasFileExtension(p40716_file::extension::program))
            return {Kind::program, file};
        if (file.hasFileExtension(p40716_file::extension::syx))
            return {Kind::syx, file};
    }
    return {};
}
} // namespace p40716_ui
