/*
 * Implements the tuning export command. run first requires OUT to be a Scala scale file, then
 * chooses a reader and writer pair from the kind of IN and hands both to exportFrom. exportFrom
 * reads the tuning, writes the scale and then the keyboard map beside it. Read and write error
 * codes become exit statuses through failRead and failWrite, and a usage fault returns before any
 * file is read.
 */
#include "cli/TuningExportCommand.h"

#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/OctScalaFileWriter.h"
#include "file/p40716/ScaleScalaFileWriter.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"

namespace cli
{
juce::String TuningExportCommand::getDescription() const
{
    return "Exports a user scale (.qrvltuns) or user octave (.qrvltuno) as the tuning editor's\n"
           "export does: the Scala scale file OUT.scl and, beside it, the keyboard map OUT.kbm\n"
           "that puts the first key back at its pitch. Importing both (map first) gives the\n"
           "tuning back, each key rounded to whole cents.\n"
           "\n"
           "Example:\n"
           "  qrvl tuning export stretched.qrvltuno stretched.scl\n";
}

int TuningExportCommand::run(const Arguments& arguments, Console& console)
{
    const auto in = fileFromArgument(arguments.getPositionals()[0]);
    const auto out = fileFromArgument(arguments.getPositionals()[1]);
    // OUT is checked before IN, so when both are wrong only the OUT message is shown.
    if (fileKindOf(out) != FileKind::ScalaScale)
        return failUsage(console, "OUT must be a .scl file");
    // Only a user scale or a user octave is accepted; every other kind, a Scala file included,
    // reaches the default branch.
    switch (fileKindOf(in))
    {
    case FileKind::Scale:
        return exportFrom<p40716_data::TuneScaleData, p40716_file::TuneScaleFileReader,
                          p40716_file::ScaleScalaFileWriter>(in, out, console);
    case FileKind::Octave:
        return exportFrom<p40716_data::TuneOctData, p40716_file::TuneOctFileReader,
                          p40716_file::OctScalaFileWriter>(in, out, console);
    default:
        return failUsage(console, "IN must be a .qrvltuns or .qrvltuno file");
    }
}

template <typename Tuning, typename Reader, typename Writer>
int TuningExportCommand::exportFrom(const juce::File& in, const juce::File& out, Console& console) const
{
    Tuning tuning;
    // On a read failure the function returns before the writer exists, so neither .scl nor .kbm is
    // written.
    const int readCode = Reader(tuning).read(in);
    if (readCode != file::ReadErrorNoError)
        return failRead(console, readCode);
    Writer writer(tuning);
    int writeCode = writer.write(out);
    // The map is written only after the scale succeeded, to OUT with its extension swapped:
    // stretched.scl gives stretched.kbm. If the map write fails, the .scl just written stays on
    // disk.
    if (writeCode == file::WriteErrorNoError)
        writeCode = writer.writeMap(out.withFileExtension(".kbm"));
    // writeCode holds the first write that failed, the scale's or the map's, and that code is what
    // failWrite reports.
    return writeCode == file::WriteErrorNoError ? static_cast<int>(ExitSuccess)
                                                : failWrite(console, writeCode);
}
} // namespace cli
