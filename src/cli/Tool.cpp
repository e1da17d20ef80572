/*
 * Dispatches the qrvl command line. The constructor registers each command once. run matches the
 * leading words against each command's words in registration order, strips them, and hands the
 * rest to runCommand. runCommand handles --help, parses options and checks the positional count
 * before calling the command. A group word without a known subcommand gets that group's usage;
 * anything else is a usage error with the full usage.
 */
#include "cli/Tool.h"

#include "cli/CollectionCommands.h"
#include "cli/ConvertCommand.h"
#include "cli/DevicePortsCommand.h"
#include "cli/DeviceReceiveCommand.h"
#include "cli/DeviceWriteCommand.h"
#include "cli/DiffCommand.h"
#include "cli/ExitStatus.h"
#include "cli/InfoCommand.h"
#include "cli/TuningExportCommand.h"
#include "cli/TuningImportCommand.h"

namespace cli
{
namespace
{
// Stops at "--", so a --help after it is taken as an ordinary argument.
bool asksForHelp(const juce::StringArray& words)
{
    for (const auto& word : words)
    {
        if (word == "--")
            return false;
        if (word == "--help" || word == "-h")
            return true;
    }
    return false;
}

// True when arguments begins with all of words, compared in order.
bool startsWith(const juce::StringArray& arguments, const juce::StringArray& words)
{
    if (arguments.size() < words.size())
        return false;
    for (int i = 0; i < words.size(); ++i)
        if (arguments[i] != words[i])
            return false;
    return true;
}
} // namespace

Tool::Tool()
{
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<ConvertCommand>());
    commands.push_back(std::make_unique<TuningImportCommand>());
    commands.push_back(std::make_unique<TuningExportCommand>());
    commands.push_back(std::make_unique<DevicePortsCommand>());
    commands.push_back(std::make_unique<DeviceReceiveCommand>());
    commands.push_back(std::make_unique<DeviceWriteCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    // Collection commands are added last, so findCommand tries them after all the others.
    for (auto& command : makeCollectionCommands())
        commands.push_back(std::move(command));
}

Tool::~Tool() = default;

int Tool::run(const juce::StringArray& arguments, Console& console)
{
    if (arguments.isEmpty())
        return console.failUsage("no command given", getUsage());
    // Top-level help is looked for only in the first word; a --help later on belongs to a command
    // or group.
    if (arguments[0] == "--help" || arguments[0] == "-h")
    {
        console.print(getUsage());
        return ExitSuccess;
    }
    // The first registered command whose words prefix the arguments wins, and its words are
    // removed before parsing.
    if (auto* command = findCommand(arguments))
    {
        auto words = arguments;
        words.removeRange(0, command->getWords().size());
        return runCommand(*command, words, console);
    }
    // A bare group word, or one followed by an unknown subcommand, gets the group's usage or a
    // usage error.
    if (arguments[0] == "tuning" || arguments[0] == "device" || arguments[0] == "collection")
        return runGroup(arguments[0], arguments, console);
    return console.failUsage("unknown command '" + arguments[0] + "'", getUsage());
}

Command* Tool::findCommand(const juce::StringArray& arguments) const
{
    for (const auto& command : commands)
        if (startsWith(arguments, command->getWords()))
            return command.get();
    return nullptr;
}

int Tool::runGroup(const juce::String& group, const juce::StringArray& arguments, Console& console) const
{
    if (asksForHelp(arguments))
    {
        console.print(getUsage(group));
        return ExitSuccess;
    }
    const auto problem = arguments.size() < 2 ? "no " + group + " command given"
                                              : "unknown " + group + " command '" + arguments[1] + "'";
    return console.failUsage(problem, getUsage(group));
}

int Tool::runCommand(Command& command, const juce::StringArray& words, Console& console) const
{
    if (asksForHelp(words))
    {
        console.print(command.getHelp());
        return ExitSuccess;
    }
    Arguments arguments;
    if (!arguments.parse(words, command.getOptions()))
        return command.failUsage(console, arguments.getProblem());
    // Too few positionals fail; a negative getMaxPositionals means no upper limit; otherwise the
    // first extra one is named, so a maximum of 2 with three given names the third.
    const int given = arguments.getPositionals().size();
    if (given < command.getNumPositionals())
        return command.failUsage(console, "missing arguments");
    const int most = command.getMaxPositionals();
    if (most >= 0 && given > most)
        return command.failUsage(console, "unexpected argument '" + arguments.getPositionals()[most] + "'");
    return command.run(arguments, console);
}

juce::String Tool::getUsage(const juce::String& group) const
{
    juce::String usage = "Usage:\n";
    for (const auto& command : commands)
        if (group.isEmpty() || command->getWords()[0] == group)
            usage << "  qrvl " << command->getSynopsis() << "\n";
    if (group.isEmpty())
        usage << "\nThe quarvel Sound Librarian on the command line: reads and converts its files, imports\n"
                 "and exports Scala tunings, receives from and writes to the quarvel over MIDI, and keeps\n"
                 "every sound seen in one searchable collection.\n";
    usage << "\nRun 'qrvl COMMAND --help' for the details of a command.\n"
             "Exit status: 0 success, 1 failure (\"error N: text\" on standard error), 2 wrong usage.\n";
    return usage;
}
} // namespace cli
