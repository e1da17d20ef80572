/*
 * Implements tuning import. run checks that exactly one of --scale and --octave is given and that
 * an -o file matches it. It then calls importInto, which imports an optional keyboard map, applies
 * the Scala file to a fresh tuning through ScalaDataImporter, optionally writes the result and
 * prints every key. Printing comes last, so any read or write failure prints no keys.
 */
#include "cli/TuningImportCommand.h"

#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/ScalaDataImporter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"

namespace cli
{
namespace
{
// One text line per key, with index, semitone value and fraction separated by spaces; an octave
// tuning therefore prints one line per key it has.
template <typename Tuning>
juce::String keyLines(const Tuning& tuning)
{
    juce::String lines;
    for (int key = 0; key < Tuning::numKeys; ++key)
        lines << key << " " << tuning.getSemitoneValue(key) << " " << tuning.getFraction(key) << "\n";
    return lines;
}

// The same triples as keyLines, each written as a JSON array, joined by ", " inside one object
// that ends with a newline.
template <typename Tuning>
juce::String keysJson(const Tuning& tuning)
{
    juce::StringArray keys;
    for (int key = 0; key < Tuning::numKeys; ++key)
        keys.add("[" + juce::String(key) + ", " + juce::String(tuning.getSemitoneValue(key)) + ", " +
                 juce::String(tuning.getFraction(key)) + "]");
    return "{\"keys\": [" + keys.joinIntoString(", ") + "]}\n";
}
} // namespace

// --kbm and -o take a value; --scale, --octave and --json are plain flags.
std::vector<OptionSpec> TuningImportCommand::getOptions() const
{
    return {{"--kbm", OptionValue::Required},
            {"--scale", OptionValue::None},
            {"--octave", OptionValue::None},
            {"-o", OptionValue::Required},
            {"--json", OptionValue::None}};
}

juce::String TuningImportCommand::getDescription() const
{
    return "Applies a Scala scale file to an initial user scale (--scale, 128 keys) or user octave\n"
           "(--octave, 12 keys) the way the tuning editor's import does, and prints every key as\n"
           "'key semitone fraction': the semitone is signed for octaves, the fraction counts\n"
           "1/16384 semitone.\n"
           "\n"
           "  --kbm KBM   import this Scala keyboard map first; it is applied when its formal octave\n"
           "              equals the scale's note count, and dropped otherwise\n"
           "  -o OUT      also write the tuning to OUT: a .qrvltuns for --scale, a .qrvltuno for\n"
           "              --octave\n"
           "  --json      print {\"keys\": [[key, semitone, fraction], ...]} instead\n"
           "\n"
           "Examples:\n"
           "  qrvl tuning import werckmeister3.scl --octave\n"
           "  qrvl tuning import just.scl --kbm a440.kbm --scale -o just.qrvltuns\n";
}

int TuningImportCommand::run(const Arguments& arguments, Console& console)
{
    const bool scale = arguments.has("--scale");
    // The equality holds when both flags are given and when neither is, which are the two rejected
    // cases.
    if (scale == arguments.has("--octave"))
        return failUsage(console, "give one of --scale and --octave");
    if (arguments.has("-o"))
    {
        // The -o extension is checked before anything is read, so a wrong OUT fails without
        // opening SCL or KBM.
        const auto kind = fileKindOf(fileFromArgument(arguments.getValue("-o")));
        if (kind != (scale ? FileKind::Scale : FileKind::Octave))
            return failUsage(console, scale ? "-o takes a .qrvltuns file for --scale"
                                            : "-o takes a .qrvltuno file for --octave");
    }
    return scale
               ? importInto<p40716_data::TuneScaleData, p40716_file::TuneScaleFileWriter>(arguments, console)
               : importInto<p40716_data::TuneOctData, p40716_file::TuneOctFileWriter>(arguments, console);
}

template <typename Tuning, typename Writer>
int TuningImportCommand::importInto(const Arguments& arguments, Console& console) const
{
    // Each run starts as the application does: no map in force.
    file::ScalaKeyboardMap map;
    // A map that fails to read stops the command. A map that reads goes to the importer, which the
    // description says applies it only when its formal octave matches the scale's note count.
    if (arguments.has("--kbm"))
    {
        const int code =
            p40716_file::ScalaDataImporter::importMap(fileFromArgument(arguments.getValue("--kbm")), map);
        if (code != file::ReadErrorNoError)
            return failRead(console, code);
    }

    // The default-constructed tuning is the starting point the Scala data is applied to.
    Tuning tuning;
    const int code =
        p40716_file::ScalaDataImporter(tuning, map).read(fileFromArgument(arguments.getPositionals()[0]));
    if (code != file::ReadErrorNoError)
        return failRead(console, code);

    // Writing happens before printing, so a failed write leaves the output empty apart from the
    // failure message.
    if (arguments.has("-o"))
    {
        const int writeCode = Writer(tuning).write(fileFromArgument(arguments.getValue("-o")));
        if (writeCode != file::WriteErrorNoError)
            return failWrite(console, writeCode);
    }
    console.print(arguments.has("--json") ? keysJson(tuning) : keyLines(tuning));
    return ExitSuccess;
}
} // namespace cli
