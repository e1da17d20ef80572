/*
 * Writes a library, or one program taken from a program or library file, into the device after an
 * interactive confirmation. With --backup or --verify the write runs as a guarded process. That
 * process first receives what will be overwritten into a BackupFolder, through a
 * SnapshotKeepingBackup that hands the received places to a local snapshot, and with --verify it
 * reads back what was written. After the exchange the kept backup files are listed and the
 * snapshot goes to the sound collection, even when the write failed.
 */
#include "cli/DeviceWriteCommand.h"

#include "app/p40716/backup/BackupFolder.h"
#include "app/p40716/collection/SnapshotKeepingBackup.h"
#include "app/text/LocalizedText.h"
#include "cli/CollectionStore.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/LoadedFile.h"
#include "cli/ProgramNumber.h"
#include "cli/SourceFiles.h"
#include "file/FileErrorCodes.h"
#include "midi/engine/MidiCommunicationError.h"
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/WriteLibraryProcess.h"
#include "midi/p40716/process/WriteSelectedProgramProcess.h"

namespace cli
{
std::vector<OptionSpec> DeviceWriteCommand::getOptions() const
{
    auto options = DeviceExchangeCommand::getOptions();
    options.push_back({"--yes", OptionValue::None});
    options.push_back({"--backup", OptionValue::Required});
    options.push_back({"--verify", OptionValue::None});
    options.push_back({"--db", OptionValue::Required});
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
           "  --backup DIR            first receive what the write overwrites and keep it in the folder\n"
           "                          DIR: a library file, or the program file of the program, named\n"
           "                          by date, time and what was written; each file is printed; a\n"
           "                          backup that fails writes nothing (error 9); the backup is added\n"
           "                          to the sound collection as a snapshot of the synth\n"
           "  --db FILE               the sound collection to add the backup to (default: the\n"
           "                          program's own)\n"
           "  --verify                read back what was written and compare it byte for byte; a\n"
           "                          difference fails (error 10) naming the first differing items\n"
           "  --yes                   write without asking\n" +
           getDeviceOptionsHelp() +
           "\n"
           "Examples:\n"
           "  qrvl device write backup.qrvllib\n"
           "  qrvl device write lead.qrvlprog --program 12 --yes\n"
           "  qrvl device write backup.qrvllib --virtual-device=device.qrvllib --yes\n"
           "  qrvl device write new.qrvllib --backup ~/quarvel-backups --verify\n";
}

int DeviceWriteCommand::run(const Arguments& arguments, Console& console)
{
    const auto problem = checkDeviceOptions(arguments);
    if (problem.isNotEmpty())
        return failUsage(console, problem);
    const auto in = fileFromArgument(arguments.getPositionals()[0]);
    const bool oneProgram = arguments.has("--program");
    const auto kind = fileKindOf(in);
    // With --program either file kind is accepted, since a single program can be taken from a
    // library; without it only a library file is accepted.
    if (oneProgram ? (kind != FileKind::Program && kind != FileKind::Library) : kind != FileKind::Library)
        return failUsage(console, oneProgram
                                      ? "IN must be a .qrvlprog or .qrvllib file with --program"
                                      : "IN must be a .qrvllib file (or give --program N for a .qrvlprog)");

    const int index = oneProgram ? programIndexOf(arguments.getValue("--program")) : -1;
    p40716_data::LibraryData library;
    // For one program, only slot index of library is filled from IN; the other slots keep their
    // default-constructed contents, and only that program is written.
    const int readCode =
        oneProgram ? readProgram(in, index, library.program(index)) : readLibrary(in, library);
    if (readCode != file::ReadErrorNoError)
        return failRead(console, readCode);

    // --yes skips the prompt; a refusal or a missing answer ends as the Canceled error before any
    // device is opened.
    if (!arguments.has("--yes") && !confirmWrite(console))
        return console.fail(midi::MidiCommunicationErrorCode::Canceled,
                            midi::getErrorTitleText(midi::MidiCommunicationErrorCode::Canceled));

    // --verify on its own also needs the guarded process; in that case keeper stays null and is
    // passed as a null pointer.
    const bool guarded = arguments.has("--backup") || arguments.has("--verify");
    std::unique_ptr<p40716_application::BackupFolder> backup;
    // What the backup received goes into the sound collection too, as a snapshot of the synth.
    LoadedFile snapshot;
    // Declared after backup and snapshot, so it is destroyed before the folder and the snapshot it
    // refers to.
    std::unique_ptr<p40716_application::SnapshotKeepingBackup> keeper;
    if (arguments.has("--backup"))
    {
        backup = std::make_unique<p40716_application::BackupFolder>(
            fileFromArgument(arguments.getValue("--backup")));
        keeper = std::make_unique<p40716_application::SnapshotKeepingBackup>(
            *backup, [&snapshot](LoadedFile places) { snapshot = std::move(places); });
    }
    const int status = exchange(arguments, console,
                                [&](const p40716_midi::MidiCommunicationProcessFactory& factory)
                                    -> std::unique_ptr<midi::MidiCommunicationProcess>
                                {
                                    if (guarded)
                                        return factory.createGuardedWriteProcess(
                                            oneProgram ? p40716_data::DeviceMemoryItems::programList({index})
                                                       : p40716_data::DeviceMemoryItems::everything(),
                                            library, {keeper.get(), arguments.has("--verify")});
                                    if (oneProgram)
                                        return factory.createWriteSelectedProgramProcess({index}, library);
                                    return factory.createWriteLibraryProcess(library);
                                });
    // A backup is kept even when the write after it failed: it is what the device held.
    if (backup != nullptr)
    {
        // getLastKept lists the files this backup kept; they are printed whatever status the
        // exchange returned.
        for (const auto& kept : backup->getLastKept())
            console.printLine("backup: " + kept.getFullPathName());
        // The snapshot is added only when it holds programs, which is not so when the backup never
        // delivered anything.
        if (!snapshot.programs.empty())
            addSnapshotToCollection(arguments, console, snapshot);
    }
    // "verified" is printed only on success, since a read-back that differs fails the exchange
    // with its own error.
    if (status == ExitSuccess && arguments.has("--verify"))
        console.printLine("verified");
    return status;
}

bool DeviceWriteCommand::confirmWrite(Console& console)
{
    console.printErrorText(localizedText("WriteWarningDialogLine1") + "\n" +
                           localizedText("WriteWarningDialogLine2") + " [y/N] ");
    juce::String answer;
    // readLine reports whether an answer was read; with no input the result is false, whatever
    // answer holds.
    const bool answered = console.readLine(answer);
    // A terminal echoes the answer and its line end; keep a transcript readable otherwise.
    if (!console.isInputTerminal())
        console.printErrorText(answer + "\n");
    // Surrounding blanks and letter case are ignored: " Yes " becomes "yes" and confirms, while
    // "ye" or an empty line cancels.
    answer = answer.trim().toLowerCase();
    return answered && (answer == "y" || answer == "yes");
}
} // namespace cli
