#include "app/p40716/startup/CommandLineProcessor.h"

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

// A double quote opens a token that ends at the next quote (and may be empty); outside quotes
// a blank ends the token, so consecutive blanks give empty tokens, which match nothing.
juce::StringArray splitIntoTokens(const juce::String& commandLine)
{
    juce::StringArray tokens;
    juce::String current;
    bool quoted = false;

    for (auto character : commandLine)
    {
        if (character == '"')
        {
            if (quoted)
            {
                tokens.add(current);
                current.clear();
            }
            quoted = !quoted;
        }
        else if (character == ' ' && !quoted)
        {
            tokens.add(current);
            current.clear();
        }
        else
        {
            current += character;
        }
    }

    if (current.isNotEmpty())
        tokens.add(current);
    return tokens;
}

// The extension runs from the last dot after the last "/", dot included.
FileKind kindOf(const juce::String& path)
{
    const auto dot = path.lastIndexOfChar('.');
    if (dot < 0 || dot < path.lastIndexOfChar('/'))
        return FileKind::other;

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
    if (actions.isModalDialogShowing())
        return;

    const auto tokens = splitIntoTokens(commandLine);
    for (int i = 0; i < tokens.size(); ++i)
    {
        const auto& token = tokens[i];
        // The platform passes options such as "-NSDocumentRevisionsDebugMode YES": skip the value too.
        if (token.startsWith("-NS"))
        {
            ++i;
            continue;
        }
        if (token.startsWith("-"))
            continue;

        const auto kind = kindOf(token);
        if (kind == FileKind::other)
            continue;

        if (const auto error = openFile(actions, kind, token); error != 0)
            actions.showError(error);
        return;
    }
}
} // namespace p40716_application
