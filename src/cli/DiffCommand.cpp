/*
 * Compares two sides item by item and prints the result as text or JSON; each side is a library,
 * program, preset or .syx file, or the device's memory. Each side is turned into LibraryContents:
 * files through loadFile and contentsOf, the device through the shared exchange with a
 * receive-library process that leaves the virtual device's state file unsaved. LibraryComparison
 * does the comparing, and the exit status follows diff's convention only with --exit-code.
 */
#include "cli/DiffCommand.h"

#include "cli/DiffOutput.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/LoadedFile.h"
#include "file/FileErrorCodes.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"

namespace cli
{
namespace
{
// A positional argument equal to this word selects the device rather than a file of that name.
constexpr const char* deviceWord = "device";

bool isComparableFile(const juce::String& word)
{
    // Any other kind is refused in run with a usage error before either side is loaded.
    switch (fileKindOf(fileFromArgument(word)))
    {
    case FileKind::Library:
    case FileKind::Program:
    case FileKind::Preset:
    case FileKind::InstalledPreset:
    case FileKind::Syx:
        return true;
    default:
        return false;
    }
}

// The places a file holds; only .syx files come without texts.
p40716_data::LibraryContents contentsOf(const LoadedFile& loaded)
{
    p40716_data::LibraryContents side;
    // LoadedFile::kind is compared as text, so only the kind "syx" marks a side without texts.
    side.carriesTexts = loaded.kind != "syx";
    for (const auto& program : loaded.programs)
        if (juce::isPositiveAndNotGreaterThan(program.number, p40716_data::LibraryData::numPrograms))
        {
            side.library.program(program.number - 1) = program.record;
            side.programs[static_cast<size_t>(program.number - 1)] = true;
        }
    for (const auto& scale : loaded.scales)
    {
        side.library.scale(scale.number - 1) = scale.record;
        side.scales[static_cast<size_t>(scale.number - 1)] = true;
    }
    for (const auto& octave : loaded.octaves)
    {
        side.library.octave(octave.number - 1) = octave.record;
        side.octaves[static_cast<size_t>(octave.number - 1)] = true;
    }
    return side;
}
} // namespace

std::vector<OptionSpec> DiffCommand::getOptions() const
{
    std::vector<OptionSpec> options;
    for (const auto& option : DeviceExchangeCommand::getOptions())
        if (juce::String(option.name) != "--program")
            options.push_back(option);
    options.push_back({"--json", OptionValue::None});
    options.push_back({"--exit-code", OptionValue::None});
    return options;
}

juce::String DiffCommand::getDescription() const
{
    return "Compares A with B, item by item: programs 1 to 100, user scales 1 to 6, user octaves 1\n"
           "to 6. A and B are library (.qrvllib), program (.qrvlprog), preset (.qrvlpreset,\n"
           ".iqrvlpreset) or .syx files, or the word 'device' for the quarvel's memory, received as\n"
           "'device receive' does. An item is same, changed, moved (changed, and equal to another\n"
           "item of A, sameAs, that B no longer holds in that place) or missing (one side does not\n"
           "hold it: a program file holds program 1 only). A changed program lists which of name,\n"
           "vco1, vco2, slider, microtuning, other (any other byte of its image), programmer,\n"
           "comment differ; programmer and comment only when both sides keep texts (the device and\n"
           ".syx files do not). Tunings compare notes.\n"
           "\n"
           "Text output: one line per differing item, nothing when all are the same.\n"
           "\n"
           "  --json                  {\"programs\": [{\"number\": 1, \"status\": \"same\"}, ...], "
           "\"scales\":\n"
           "                          [...], \"octaves\": [...]}, one entry per item; \"differences\" for\n"
           "                          a changed program, \"sameAs\" for a moved item\n"
           "  --exit-code             exit status 0 when all is the same, 1 when anything differs,\n"
           "                          2 on trouble (a failure or a wrong command line), as diff does\n" +
           getDeviceOptionsHelp() + "The state file of the virtual device is only read here.\n" +
           "\n"
           "Examples:\n"
           "  qrvl diff old.qrvllib new.qrvllib\n"
           "  qrvl diff device mine.qrvllib --json\n"
           "  qrvl diff device mine.qrvllib --virtual-device=mine.qrvllib --exit-code\n";
}

int DiffCommand::load(const juce::String& word, const Arguments& arguments, Console& console,
                      p40716_data::LibraryContents& side) const
{
    if (word == deviceWord)
    {
        p40716_data::LibraryData received;
        const int status = exchange(
            arguments, console,
            [&received](const p40716_midi::MidiCommunicationProcessFactory& factory)
                -> std::unique_ptr<midi::MidiCommunicationProcess>
            { return factory.createReceiveLibraryProcess(received); },
            false);
        // side is filled from received even when the exchange failed; the caller discards it when
        // status is not success.
        side = p40716_data::LibraryContents::whole(received, false);
        return status;
    }
    LoadedFile loaded;
    const int code = loadFile(fileFromArgument(word), loaded);
    if (code != file::ReadErrorNoError)
        return failRead(console, code);
    side = contentsOf(loaded);
    return ExitSuccess;
}

int DiffCommand::run(const Arguments& arguments, Console& console)
{
    const auto problem = checkDeviceOptions(arguments);
    if (problem.isNotEmpty())
        return failUsage(console, problem);
    const auto a = arguments.getPositionals()[0];
    const auto b = arguments.getPositionals()[1];
    if (a == deviceWord && b == deviceWord)
        return failUsage(console, "only one of A and B can be 'device'");
    for (const auto& word : {a, b})
        if (word != deviceWord && !isComparableFile(word))
            return failUsage(console, "A and B are .qrvllib, .qrvlprog, .qrvlpreset, .iqrvlpreset or .syx "
                                      "files, or 'device'");
    const bool usesDevice = a == deviceWord || b == deviceWord;
    // --out is not listed, because checkDeviceOptions already requires it to come together with
    // --in.
    for (const char* option : {"--virtual-device", "--in"})
        if (!usesDevice && arguments.has(option))
            return failUsage(console, juce::String(option) + " needs A or B to be 'device'");

    p40716_data::LibraryContents sideA, sideB;
    int status = load(a, arguments, console, sideA);
    // B is loaded only when A succeeded, so a failure on A is the only one reported.
    if (status == ExitSuccess)
        status = load(b, arguments, console, sideB);
    if (status != ExitSuccess)
        return arguments.has("--exit-code") ? ExitDiffTrouble : status;

    const auto comparison = p40716_data::LibraryComparison::compare(sideA, sideB);
    console.print(arguments.has("--json") ? diffJson(comparison) : diffText(comparison));
    // Without --exit-code, differences still end with success; they show only in the output.
    return arguments.has("--exit-code") && comparison.hasDifferences() ? ExitDiffDifferent : ExitSuccess;
}
} // namespace cli
