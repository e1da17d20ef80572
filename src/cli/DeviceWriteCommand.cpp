#include "cli/DeviceWriteCommand.h"

#include "app/text/LocalizedText.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/ProgramNumber.h"
#include "cli/SourceFiles.h"
#include "file/FileErrorCodes.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/p40716/process/WriteSelectedProgramProcess.h"

namespace cli
{
std::vector<OptionSpec> DeviceWriteCommand::getOptions() const
{
    auto options = DeviceExchangeCommand::getOptions();
    options.push_back({"--yes", OptionValue::None});
    return options;
}

juce::String DeviceWriteCommand::getDescription() const
{
    return "Writes the library file IN (.qrvllib) into the quarvel: 100 programs, 6 user scales and\n"
           "6 user octaves, as \"Write all\" does. With --program N only program N (1 to 100) is\n"
           "written, taken from IN: a .qrvlprog, or program N of a .qrvllib.\n"
           "\n"
           "Before writing, the application's warning is shown on standard error and the answer read\n"
           "from standard input: 'y' or 'yes' writes, anything else (or no input) cancels.\n"
           "\n"
           "  --program N             write program N only\n"
           "  --yes                   write without asking\n" +
           getDeviceOptionsHelp() +
           "\n"
           "Examples:\n"
           "  qrvl device write backup.qrvllib\n"
           "  qrvl device write lead.qrvlprog --program 12 --yes\n"
           "  qrvl device write backup.qrvllib --virtual-device=device.qrvllib --yes\n";
}

int DeviceWriteCommand::run(const Arguments& arguments, Console& console)
{
    const auto problem = checkDeviceOptions(arguments);
    if (problem.isNotEmpty())
        return failUsage(console, problem);
    const auto in = fileFromArgument(arguments.getPositionals()[0]);
    const bool oneProgram = arguments.has("--program");
    const auto kind = fileKindOf(in);
    if (oneProgram ? (kind != FileKind::Program && kind != FileKind::Library) : kind != FileKind::Library)
        return failUsage(console, oneProgram
                                      ? "IN must be a .qrvlprog or .qrvllib file with --program"
                                      : "IN must be a .qrvllib file (or give --program N for a .qrvlprog)");

    const int index = oneProgram ? programIndexOf(arguments.getValue("--program")) : -1;
    p40716_data::LibraryData library;
    const int readCode =
        oneProgram ? readProgram(in, index, library.program(index)) : readLibrary(in, library);
    if (readCode != file::ReadErrorNoError)
        return failRead(console, readCode);

    if (!arguments.has("--yes") && !confirmWrite(console))
        return console.fail(midi::MidiCommunicationErrorCode::Canceled,
                            midi::getErrorTitleText(midi::MidiCommunicationErrorCode::Canceled));

    return exchange(arguments, console,
                    [&](const p40716_midi::MidiCommunicationProcessFactory& factory)
                        -> std::unique_ptr<midi::MidiCommunicationProcess>
                    {
                        if (oneProgram)
                            return factory.createWriteSelectedProgramProcess({index}, library);
                        return factory.createWriteLibraryProcess(library);
                    });
}

bool DeviceWriteCommand::confirmWrite(Console& console)
{
    console.printErrorText(localizedText("WriteWarningDialogLine1") + "\n" +
                           localizedText("WriteWarningDialogLine2") + " [y/N] ");
    juce::String answer;
    const bool answered = console.readLine(answer);
    // A terminal echoes the answer and its line end; keep a transcript readable otherwise.
    if (!console.isInputTerminal())
        console.printErrorText(answer + "\n");
    answer = answer.trim().toLowerCase();
    return answered && (answer == "y" || answer == "yes");
}
} // namespace cli
