// Feeds arbitrary bytes to the running program as the body of a second start's hand-over, and
// what decodes to the command-line handling: the words a command line splits into must survive
// being joined again, making paths absolute twice must change nothing more than once, and the
// processor may open at most one file, by a path that was an argument of the line.
#include "app/instance/HandoverMessage.h"
#include "app/p40716/startup/CommandLineActions.h"
#include "app/p40716/startup/CommandLinePaths.h"
#include "app/p40716/startup/CommandLineProcessor.h"
#include "app/p40716/startup/CommandLineTokens.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
using p40716_application::CommandLineToken;

void require(bool condition, const char* broken)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\n", broken);
    __builtin_trap();
}

std::vector<CommandLineToken> withoutEmptyArguments(std::vector<CommandLineToken> tokens)
{
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                [](const CommandLineToken& token)
                                { return token.isArgument && token.text.isEmpty(); }),
                 tokens.end());
    return tokens;
}

bool sameTokens(const std::vector<CommandLineToken>& a, const std::vector<CommandLineToken>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].isArgument != b[i].isArgument)
            return false;
    return true;
}

// Says yes to everything and notes the paths it was asked to open.
class RecordingActions : public p40716_application::CommandLineActions
{
public:
    bool isModalDialogShowing() override { return false; }
    void setFileOpenedAtStartup() override {}
    bool allowsDiscard() override { return true; }
    int openLibrary(const juce::String& path) override { return opened(path); }
    bool hasSelectedProgram() override { return true; }
    int loadProgramIntoFirstSelected(const juce::String& path) override { return opened(path); }
    int importPreset(const juce::String& path) override { return opened(path); }
    void showError(int) override {}

    juce::StringArray paths;

private:
    int opened(const juce::String& path)
    {
        paths.add(path);
        return 0;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    namespace handover = application::handover;
    const juce::MemoryBlock body(bytes, size);
    const auto commandLine = handover::decodeBody(body);
    if (!commandLine.has_value())
        return 0;

    // What the running instance read is what a second start sending that line would send.
    if (const auto message = handover::encode(*commandLine))
        require(message->getSize() == size + handover::headerBytes &&
                    std::memcmp(static_cast<const char*>(message->getData()) + handover::headerBytes, bytes,
                                size) == 0,
                "the decoded line encodes to other bytes");

    const auto tokens = p40716_application::splitCommandLine(*commandLine);
    const auto joined = p40716_application::joinCommandLine(tokens);
    require(sameTokens(withoutEmptyArguments(tokens),
                       withoutEmptyArguments(p40716_application::splitCommandLine(joined))),
            "the joined line splits into other words");

    const juce::File folder("/home/someone/My Sounds");
    const auto absolute = p40716_application::withAbsolutePaths(*commandLine, folder);
    require(p40716_application::withAbsolutePaths(absolute, folder) == absolute,
            "absolute paths changed again");

    RecordingActions actions;
    p40716_application::CommandLineProcessor(actions).process(*commandLine);
    require(actions.paths.size() <= 1, "more than one file opened");
    for (const auto& path : actions.paths)
        require(std::any_of(tokens.begin(), tokens.end(),
                            [&path](const CommandLineToken& token)
                            { return token.isArgument && token.text == path; }),
                "a file opened that the line did not name");
    return 0;
}
