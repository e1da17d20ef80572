/*
 * Carries out `convert`: the two file extensions choose a conversion, run checks --program against
 * it, and then the input is read as a library or as one program and written in the output's kind.
 * conversionOf decides whether the pair is supported and which kind it is. convertLibrary and
 * convertProgram read and then write, turning read or write error codes into failures through
 * failRead and failWrite. writeLibrary and writeProgram choose the writer from the output
 * extension alone.
 */
#include "cli/ConvertCommand.h"

#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/ProgramNumber.h"
#include "cli/SourceFiles.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/SyxFileWriter.h"

namespace cli
{
namespace
{
// None means the pair of file kinds cannot be converted.
enum class Conversion
{
    None,
    Library, // a library (or the programs of a preset or legacy file) into a library or .syx
    Program, // one program into a program file or .syx
};

// Every pair not listed gives None, including a kind into itself: .qrvllib to .qrvllib, for
// example, is refused. Library and Syx can become either kind of conversion depending on the
// output; Program only goes to Syx, and Preset, InstalledPreset and Legacy only go to Library.
Conversion conversionOf(FileKind in, FileKind out)
{
    switch (in)
    {
    case FileKind::Library:
        return out == FileKind::Syx       ? Conversion::Library
               : out == FileKind::Program ? Conversion::Program
                                          : Conversion::None;
    case FileKind::Syx:
        return out == FileKind::Library   ? Conversion::Library
               : out == FileKind::Program ? Conversion::Program
                                          : Conversion::None;
    case FileKind::Program:
        return out == FileKind::Syx ? Conversion::Program : Conversion::None;
    case FileKind::Preset:
    case FileKind::InstalledPreset:
    case FileKind::Legacy:
        return out == FileKind::Library ? Conversion::Library : Conversion::None;
    default:
        return Conversion::None;
    }
}

// A Library conversion writes only to Syx or Library, so any output that is not Syx is written as
// a library file.
int writeLibrary(const juce::File& out, const p40716_data::LibraryData& library)
{
    if (fileKindOf(out) == FileKind::Syx)
        return p40716_file::SyxFileWriter(library).write(out);
    return p40716_file::LibraryFileWriter(library).write(out);
}

// A Program conversion writes only to Syx or Program, so any output that is not Syx gets a program
// file.
int writeProgram(const juce::File& out, const p40716_data::ProgramData& program)
{
    if (fileKindOf(out) == FileKind::Syx)
        return p40716_file::SyxFileWriter(program).write(out);
    return p40716_file::ProgramFileWriter(program).write(out);
}
} // namespace

// This table must stay in step with conversionOf.
juce::String ConvertCommand::getDescription() const
{
    return "Converts a file into another kind, chosen by the two extensions:\n"
           "  .qrvle_all   -> .qrvllib    the programs of a legacy Quenor Editor all-data file\n"
           "  .qrvlpreset  -> .qrvllib    the programs of a preset (also .iqrvlpreset)\n"
           "  .qrvllib     -> .syx        100 program dumps, 6 user scale dumps, 6 user octave dumps\n"
           "  .syx         -> .qrvllib    the dumps of the file; what it lacks stays initial\n"
           "  .qrvlprog    -> .syx        one current program dump\n"
           "  .syx         -> .qrvlprog   the file's current program dump, or its one program dump\n"
           "  .qrvllib     -> .qrvlprog   with --program N\n"
           "\n"
           "  --program N  the program (1 to 100) to take from a library, or from a .syx that holds\n"
           "               several program dumps, into a .qrvlprog\n"
           "\n"
           "A .syx is written as the messages that \"Write all\" sends, on channel 0, so any\n"
           "system-exclusive tool can send it to the quarvel. Reading takes the dumps in any order\n"
           "and on any channel and skips other messages. Programmer and comment texts are not\n"
           "part of a .syx. OUT is replaced only once the new file is complete.\n"
           "\n"
           "Examples:\n"
           "  qrvl convert backup.qrvllib backup.syx\n"
           "  qrvl convert old.qrvle_all new.qrvllib\n"
           "  qrvl convert backup.qrvllib lead.qrvlprog --program 12\n";
}

int ConvertCommand::run(const Arguments& arguments, Console& console)
{
    // Both positionals exist, since getNumPositionals is 2 and the arguments are checked before
    // run.
    const auto in = fileFromArgument(arguments.getPositionals()[0]);
    const auto out = fileFromArgument(arguments.getPositionals()[1]);
    const auto conversion = conversionOf(fileKindOf(in), fileKindOf(out));
    if (conversion == Conversion::None)
        return failUsage(console, "cannot convert '" + in.getFileName() + "' to '" + out.getFileName() + "'");

    // True only when one program is taken out of a library or a .syx, the only inputs besides a
    // program file that lead to Conversion::Program.
    const bool programFromSet = conversion == Conversion::Program && fileKindOf(in) != FileKind::Program;
    if (arguments.has("--program") && !programFromSet)
        return failUsage(console, "--program only chooses the program of a .qrvllib or .syx for a .qrvlprog");
    // -1 stands for "no program chosen". The assignment happens only when --program is given, and
    // a negative result from programIndexOf means the number is out of range.
    int index = -1;
    if (arguments.has("--program") && (index = programIndexOf(arguments.getValue("--program"))) < 0)
        return failUsage(console, "--program takes a number from 1 to 100");
    // A .syx into a .qrvlprog may go without --program and takes the file's current or only
    // program dump, but a library has no such default.
    if (fileKindOf(in) == FileKind::Library && fileKindOf(out) == FileKind::Program && index < 0)
        return failUsage(console, "--program N is needed to take one program of a library");

    return conversion == Conversion::Library ? convertLibrary(in, out, console)
                                             : convertProgram(in, out, index, console);
}

// A failed read returns before anything is written, so OUT is not touched.
int ConvertCommand::convertLibrary(const juce::File& in, const juce::File& out, Console& console) const
{
    p40716_data::LibraryData library;
    const int readCode = readLibrary(in, library);
    if (readCode != file::ReadErrorNoError)
        return failRead(console, readCode);
    const int writeCode = writeLibrary(out, library);
    return writeCode == file::WriteErrorNoError ? static_cast<int>(ExitSuccess)
                                                : failWrite(console, writeCode);
}

// index is -1 when no program was chosen, and is forwarded as it is to readProgram.
int ConvertCommand::convertProgram(const juce::File& in, const juce::File& out, int index,
                                   Console& console) const
{
    p40716_data::ProgramData program;
    const int readCode = readProgram(in, index, program);
    if (readCode != file::ReadErrorNoError)
        return failRead(console, readCode);
    const int writeCode = writeProgram(out, program);
    return writeCode == file::WriteErrorNoError ? static_cast<int>(ExitSuccess)
                                                : failWrite(console, writeCode);
}
} // namespace cli
