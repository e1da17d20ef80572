/*
 * Runs info by resolving the path, rejecting kinds it cannot show as a usage error, loading the
 * file and printing it as text or, with --json, as one JSON line. A read failure reports its code
 * through failRead. Success gives ExitSuccess.
 */
#include "cli/InfoCommand.h"

#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/InfoJson.h"
#include "cli/InfoText.h"
#include "file/FileErrorCodes.h"

namespace cli
{
// The help shown after the synopsis; the JSON shape it describes uses the same keys that infoJson
// writes.
juce::String InfoCommand::getDescription() const
{
    return "Shows what a file holds. FILE is a library (.qrvllib), program (.qrvlprog), preset\n"
           "(.qrvlpreset, installed .iqrvlpreset), user scale (.qrvltuns) or user octave (.qrvltuno)\n"
           "file, an all-data file of the legacy Quenor Editor (.qrvle_all), or a .syx file of\n"
           "system-exclusive dumps.\n"
           "\n"
           "The text lists one line per program: number, name, VCO 1 wave, VCO 2 wave, slider\n"
           "assignment and microtuning; then one line per user scale and user octave.\n"
           "\n"
           "  --json   print one JSON object instead:\n"
           "           {\"kind\": \"library|program|preset|scale|octave|legacy|syx\",\n"
           "            \"programs\": [{\"number\", \"name\", \"vco1\", \"vco2\", \"slider\", "
           "\"microtuning\",\n"
           "                          \"programmer\", \"comment\", \"image\" (896 hex digits)}],\n"
           "            \"scales\": [{\"number\", \"programmer\", \"comment\", \"notes\" (768 hex "
           "digits)}],\n"
           "            \"octaves\": [{... \"notes\" (72 hex digits)}],\n"
           "            \"preset\": {\"DataID\", \"Name\", \"Author\", \"Version\", \"NumOfProg\", "
           "\"Date\",\n"
           "                       \"Prefix\", \"Copyright\"}}\n"
           "           \"preset\" only for preset files; numbers start at 1; what a file does not\n"
           "           hold is an empty list.\n"
           "\n"
           "Examples:\n"
           "  qrvl info backup.qrvllib\n"
           "  qrvl info sounds.syx --json\n";
}

int InfoCommand::run(const Arguments& arguments, Console& console)
{
    const auto path = arguments.getPositionals()[0];
    const auto file = fileFromArgument(path);
    // Scala scale files have a kind of their own but info does not show them, so they fail like an
    // unknown file, with the usage status rather than a read error.
    if (fileKindOf(file) == FileKind::Unknown || fileKindOf(file) == FileKind::ScalaScale)
        return failUsage(console, "cannot show '" + path + "': unknown kind of file");

    LoadedFile loaded;
    // loadFile fills loaded and returns a read error code; anything other than no error goes to
    // failRead, which gives ExitFailure.
    const int code = loadFile(file, loaded);
    if (code != file::ReadErrorNoError)
        return failRead(console, code);
    // infoJson ends without a newline, so one is added here; infoText already ends each of its
    // lines.
    console.print(arguments.has("--json") ? infoJson(loaded) + "\n" : infoText(loaded));
    return ExitSuccess;
}
} // namespace cli
