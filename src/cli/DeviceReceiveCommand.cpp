/*
 * Receives either the whole library or a single program from the device through the shared
 * exchange. It then writes what arrived to OUT as a library or program file and adds it to the
 * sound collection as a snapshot. The ProcessMaker lambda fills a local LibraryData by reference,
 * and that data is read only after exchange returns success.
 */
#include "cli/DeviceReceiveCommand.h"

#include "cli/CollectionStore.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/LoadedFile.h"
#include "cli/ProgramNumber.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"

namespace cli
{
std::vector<OptionSpec> DeviceReceiveCommand::getOptions() const
{
    // The shared device options plus --db for the sound collection.
    auto options = DeviceExchangeCommand::getOptions();
    options.push_back({"--db", OptionValue::Required});
    return options;
}

juce::String DeviceReceiveCommand::getDescription() const
{
    return "Receives the quarvel's whole library (100 programs, 6 user scales, 6 user octaves) into\n"
           "the library file OUT (.qrvllib), as \"Receive all\" does; with --program N only program N\n"
           "(1 to 100), into the program file OUT (.qrvlprog). OUT is written only when everything\n"
           "arrived. What arrived is added to the sound collection as a snapshot of the synth.\n"
           "\n"
           "  --program N             receive program N only\n"
           "  --db FILE               the sound collection to add to (default: the program's own)\n" +
           getDeviceOptionsHelp() +
           "\n"
           "Examples:\n"
           "  qrvl device receive backup.qrvllib\n"
           "  qrvl device receive lead.qrvlprog --program 12 --in 'quarvel - MIDI OUT' --out 'quarvel - MIDI "
           "IN'\n"
           "  qrvl device receive try.qrvllib --virtual-device=device.qrvllib\n";
}

int DeviceReceiveCommand::run(const Arguments& arguments, Console& console)
{
    const auto problem = checkDeviceOptions(arguments);
    if (problem.isNotEmpty())
        return failUsage(console, problem);
    const auto out = fileFromArgument(arguments.getPositionals()[0]);
    const bool oneProgram = arguments.has("--program");
    // The kind of OUT must match the mode: a program file with --program, otherwise a library
    // file; this is checked before any device is opened.
    if (fileKindOf(out) != (oneProgram ? FileKind::Program : FileKind::Library))
        return failUsage(console, oneProgram
                                      ? "OUT must be a .qrvlprog file with --program"
                                      : "OUT must be a .qrvllib file (or give --program N for a .qrvlprog)");

    // checkDeviceOptions has already rejected a bad --program, so index is a valid zero-based slot
    // here; -1 marks the whole-library case, where it is never used.
    const int index = oneProgram ? programIndexOf(arguments.getValue("--program")) : -1;
    p40716_data::LibraryData received;
    const int status = exchange(arguments, console,
                                [&](const p40716_midi::MidiCommunicationProcessFactory& factory)
                                    -> std::unique_ptr<midi::MidiCommunicationProcess>
                                {
                                    if (oneProgram)
                                        return factory.createReceiveSelectedProgramProcess({index}, received);
                                    return factory.createReceiveLibraryProcess(received);
                                });
    // A failed exchange leaves OUT untouched and adds nothing to the collection.
    if (status != ExitSuccess)
        return status;

    const int writeCode = oneProgram ? p40716_file::ProgramFileWriter(received.program(index)).write(out)
                                     : p40716_file::LibraryFileWriter(received).write(out);
    LoadedFile snapshot;
    if (oneProgram)
        snapshot.programs.push_back({index + 1, received.program(index)});
    else
        snapshot = p40716_file::libraryContents(received);
    // The snapshot is added even when writing OUT failed; the write error is reported only after
    // that.
    addSnapshotToCollection(arguments, console, snapshot);
    return writeCode == file::WriteErrorNoError ? static_cast<int>(ExitSuccess)
                                                : failWrite(console, writeCode);
}
} // namespace cli
