/*
 * Goes through a command line's arguments in order and classifies each by its extension. The first
 * library, program or preset path goes to the actions, and later files are ignored. A nonzero
 * error code is shown.
 */
#include "app/p40716/startup/CommandLineProcessor.h"

#include "app/p40716/startup/CommandLineTokens.h"
#include "file/p40716/FileExtensions.h"

namespace p40716_application
{
namespace
{
enum class FileKind
{
    other,
    library,
    program,
    preset
};

// The extension runs from the last dot after the last "/", dot included.
FileKind kindOf(const juce::String& path)
{
    // Example: in "a.b/c" the dot comes before the last slash, so the path counts as having no
    // extension.
    const auto dot = path.lastIndexOfChar('.');
    if (dot < 0 || dot < path.lastIndexOfChar('/'))
        return FileKind::other;

    // The comparison ignores case, so an extension written in upper case matches too.
    const auto extension = path.substring(dot);
    if (extension.equalsIgnoreCase(p40716_file::extension::library))
        return FileKind::library;
    if (extension.equalsIgnoreCase(p40716_file::extension::program))
        return FileKind::program;
    if (extension.equalsIgnoreCase(p40716_file::extension::preset))
        return FileKind::preset;
    return FileKind::other;
}

int openFile(CommandLineActions& actions, FileKind kind, const juce::String& path)
{
    switch (kind)
    {
    case FileKind::library:
        actions.setFileOpenedAtStartup();
        // When the discard is refused, 0 is returned, so no error is shown and the library stays
        // open; the automatic receive is still suppressed.
        return actions.allowsDiscard() ? actions.openLibrary(path) : 0;
    case FileKind::program:
        actions.setFileOpenedAtStartup();
        return actions.hasSelectedProgram() ? actions.loadProgramIntoFirstSelected(path) : 0;
    case FileKind::preset:
        // A preset does not replace the library, so the automatic receive still happens.
        return actions.importPreset(path);
    case FileKind::other:
        break;
    }
    return 0;
}
} // namespace

CommandLineProcessor::CommandLineProcessor(CommandLineActions& actionsToUse) : actions(actionsToUse) {}

void CommandLineProcessor::process(const juce::String& commandLine)
{
    // While a modal dialog is open, the whole command line is dropped, not queued.
    if (actions.isModalDialogShowing())
        return;

    for (const auto& token : splitCommandLine(commandLine))
    {
        if (!token.isArgument)
            continue;

        const auto kind = kindOf(token.text);
        if (kind == FileKind::other)
            continue;

        if (const auto error = openFile(actions, kind, token.text); error != 0)
            actions.showError(error);
        // Only the first recognised file is acted on, whether opening it succeeded or failed.
        return;
    }
}
} // namespace p40716_application
