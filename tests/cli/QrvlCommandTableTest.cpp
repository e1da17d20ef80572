/*
 * Runs the command-line tool once per table row and checks its exit status, what it prints and
 * what it reads from standard input. Each CommandCase holds an argument list, the expected status,
 * text fragments that must appear on each stream and optional input. Four table builders group the
 * rows: help and success expect 0, usage mistakes expect 2 and runtime failures expect 1, and each
 * group becomes its own instantiation. For every row, SetUp first writes the fixture files into a
 * fresh temporary folder, then runQrvl runs the tool against that folder. The test body checks the
 * status, each fragment and a rule on where "error" may appear in standard error.
 */
#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// Every command line of the tool as a user types it: the exit status and what must appear on
// standard output and standard error, for help, wrong usage, every failure and success.
namespace
{
using clitest::runQrvl;

// One row of the tables, filled by aggregate initialisation in field order; input comes last with
// a default, so only rows that answer a prompt need to give it.
struct CommandCase
{
    // Becomes the test's name suffix through caseName, so it must be unique within its table and
    // hold only letters, digits and underscores, as googletest requires of parameter names.
    const char* name;
    // Handed to runQrvl in this order; an empty list, as in NoCommand, runs the tool with no
    // arguments at all.
    std::vector<const char*> arguments;
    // Compared exactly; it also picks the extra standard-error rule in the test body, which
    // applies only to 0 and 1.
    int exitStatus;
    // Each entry must occur somewhere in standard output as a plain substring; order and overlap
    // are not checked, and an empty list checks nothing.
    std::vector<const char*> outFragments;
    // Same substring check against standard error; prompts such as "Are you sure? [y/N] " are
    // expected here, not on standard output.
    std::vector<const char*> errFragments;
    // Text fed to the tool's standard input; WriteConfirmed gives "y\n", WriteDeclined gives
    // "n\n", and WriteWithoutAnswer keeps this default and still expects "error 1: Canceled.".
    const char* input = "";
};

// Found by googletest through argument-dependent lookup, so failure messages show the case name
// instead of a byte dump of the struct.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

// googletest builds a new fixture object for every test, so each row gets its own folder member.
class QrvlCommandLine : public testing::TestWithParam<CommandCase>
{
protected:
    // Runs before every row, so files one case writes, such as out.syx or out.qrvllib, are never
    // seen by another case; the relative names in the arguments refer to the fixtures written
    // here.
    void SetUp() override { clitest::writeFixtures(folder.getFolder()); }

    // Both the target of writeFixtures and the folder handed to runQrvl for the run.
    testsupport::ScopedTemporaryFolder folder;
};

// One body serves all four instantiations; only the row it is given changes.
TEST_P(QrvlCommandLine, ExitsWithItsStatusAndTexts)
{
    const auto& c = GetParam();
    // runQrvl takes a juce::StringArray, so the C-string list is copied into one, keeping its
    // order.
    juce::StringArray arguments;
    for (const auto* argument : c.arguments)
        arguments.add(argument);

    // Returns the status and the captured standard output and standard error as std::string, which
    // the checks below search.
    const auto run = runQrvl(arguments, folder.getFolder(), c.input);

    // On a wrong status, both streams are printed in full, because the reason is usually in the
    // text that was not expected.
    EXPECT_EQ(run.exitStatus, c.exitStatus) << "stdout:\n" << run.out << "\nstderr:\n" << run.err;
    // Each fragment gets its own expectation, so one run reports every missing fragment rather
    // than stopping at the first.
    for (const auto* fragment : c.outFragments)
        EXPECT_NE(run.out.find(fragment), std::string::npos) << "stdout lacks '" << fragment << "':\n"
                                                             << run.out;
    for (const auto* fragment : c.errFragments)
        EXPECT_NE(run.err.find(fragment), std::string::npos) << "stderr lacks '" << fragment << "':\n"
                                                             << run.err;
    // The extra rule by status. With 0, the word "error" may appear nowhere in standard error.
    // With 1, standard error must start with "error " (rfind at position 0 tests a prefix) or hold
    // a line starting with it. Any other status, such as 2, short-circuits to true. For example,
    // ReceiveFromSilentDevice passes because its standard error begins "error 3: Timeout.".
    if (c.exitStatus == 0)
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    else
        EXPECT_TRUE(c.exitStatus != 1 || run.err.rfind("error ", 0) == 0 ||
                    run.err.find("\nerror ") != std::string::npos)
            << run.err;
}

// Shared by the tool help and by the NoCommand and UnknownCommand rows, where usage text is
// expected on standard error instead.
const char* const kUsage = "Usage:";
// Expected after the timeout line in ReceiveFromSilentDevice; kept as a named constant because it
// is a long line.
const char* const kNoTimeout = "Please make sure of the MIDI port settings, and MIDI Filter SysEx setting";

// Every help row expects status 0 and checks only standard output; standard error is held to the
// no-"error" rule.
std::vector<CommandCase> helpCases()
{
    // HelpWinsOverOtherWords puts an unknown option before --help and still expects 0 and the info
    // usage, so --help must be honoured before other words are rejected. The short -h is checked
    // for the tool and for tuning export.
    return {
        {"ToolHelp", {"--help"}, 0, {kUsage, "qrvl info FILE [--json]", "qrvl device write IN"}, {}},
        {"ToolHelpShort", {"-h"}, 0, {"qrvl convert IN OUT [--program N]"}, {}},
        {"InfoHelp",
         {"info", "--help"},
         0,
         {"Usage: qrvl info FILE [--json]", "\"NumOfProg\"", "Examples:"},
         {}},
        {"ConvertHelp", {"convert", "--help"}, 0, {".qrvle_all   -> .qrvllib", "--program N"}, {}},
        {"TuningHelp",
         {"tuning", "--help"},
         0,
         {"qrvl tuning import SCL", "qrvl tuning export IN OUT.scl"},
         {}},
        {"TuningImportHelp", {"tuning", "import", "--help"}, 0, {"'key semitone fraction'", "--kbm KBM"}, {}},
        {"TuningExportHelp", {"tuning", "export", "-h"}, 0, {"OUT.kbm"}, {}},
        {"DeviceHelp", {"device", "--help"}, 0, {"qrvl device ports", "qrvl device receive OUT"}, {}},
        {"DevicePortsHelp", {"device", "ports", "--help"}, 0, {"--virtual-device"}, {}},
        {"DeviceReceiveHelp", {"device", "receive", "--help"}, 0, {"--virtual-device=STATE", "Ctrl-C"}, {}},
        {"DeviceWriteHelp", {"device", "write", "--help"}, 0, {"--yes", "'y' or 'yes'"}, {}},
        {"HelpWinsOverOtherWords", {"info", "--bogus", "--help"}, 0, {"Usage: qrvl info"}, {}},
    };
}

// Every row here expects status 2 and checks only standard error. It covers unknown commands and
// options, missing or extra arguments, options given twice or with a value they do not take, and
// file kinds chosen by extension. It also covers --program outside 1 to 100 (0, 101 and "ten" are
// all refused), and options that need one another.
std::vector<CommandCase> usageCases()
{
    // ReceiveInWithoutOut and WriteYesTwice give no --virtual-device yet expect 2, so these
    // argument checks must fail before any MIDI port is opened.
    return {
        {"NoCommand", {}, 2, {}, {"qrvl: no command given", kUsage}},
        {"UnknownCommand", {"frobnicate"}, 2, {}, {"unknown command 'frobnicate'", kUsage}},
        {"TuningWithoutCommand", {"tuning"}, 2, {}, {"no tuning command given", "qrvl tuning import"}},
        {"UnknownDeviceCommand", {"device", "erase"}, 2, {}, {"unknown device command 'erase'"}},
        {"InfoWithoutFile", {"info"}, 2, {}, {"missing arguments", "Usage: qrvl info FILE [--json]"}},
        {"InfoWithTwoFiles",
         {"info", "lib.qrvllib", "prog.qrvlprog"},
         2,
         {},
         {"unexpected argument 'prog.qrvlprog'"}},
        {"InfoUnknownOption", {"info", "lib.qrvllib", "--xml"}, 2, {}, {"unknown option '--xml'"}},
        {"InfoJsonWithValue",
         {"info", "lib.qrvllib", "--json=yes"},
         2,
         {},
         {"option '--json' takes no value"}},
        {"InfoJsonTwice",
         {"info", "lib.qrvllib", "--json", "--json"},
         2,
         {},
         {"option '--json' given twice"}},
        {"InfoUnknownKind", {"info", "notes.txt"}, 2, {}, {"unknown kind of file"}},
        {"ConvertUnsupportedPair",
         {"convert", "lib.qrvllib", "out.qrvltuns"},
         2,
         {},
         {"cannot convert 'lib.qrvllib' to 'out.qrvltuns'"}},
        {"ConvertPresetToSyx", {"convert", "preset.qrvlpreset", "out.syx"}, 2, {}, {"cannot convert"}},
        {"ConvertLibraryToProgramWithoutNumber",
         {"convert", "lib.qrvllib", "out.qrvlprog"},
         2,
         {},
         {"--program N is needed"}},
        {"ConvertProgramNumberZero",
         {"convert", "lib.qrvllib", "out.qrvlprog", "--program", "0"},
         2,
         {},
         {"--program takes a number from 1 to 100"}},
        {"ConvertProgramNumberText",
         {"convert", "lib.qrvllib", "out.qrvlprog", "--program=ten"},
         2,
         {},
         {"--program takes a number from 1 to 100"}},
        {"ConvertProgramWithoutValue",
         {"convert", "lib.qrvllib", "out.qrvlprog", "--program"},
         2,
         {},
         {"option '--program' needs a value"}},
        {"ConvertProgramWhereNoneIsChosen",
         {"convert", "lib.qrvllib", "out.syx", "--program", "3"},
         2,
         {},
         {"--program only chooses"}},
        {"TuningImportWithoutTarget",
         {"tuning", "import", "12tet.scl"},
         2,
         {},
         {"give one of --scale and --octave"}},
        {"TuningImportWithBothTargets",
         {"tuning", "import", "12tet.scl", "--scale", "--octave"},
         2,
         {},
         {"give one of --scale and --octave"}},
        {"TuningImportScaleIntoOctaveFile",
         {"tuning", "import", "12tet.scl", "--scale", "-o", "x.qrvltuno"},
         2,
         {},
         {"-o takes a .qrvltuns file for --scale"}},
        {"TuningImportOctaveIntoScaleFile",
         {"tuning", "import", "12tet.scl", "--octave", "-o", "x.qrvltuns"},
         2,
         {},
         {"-o takes a .qrvltuno file for --octave"}},
        {"TuningImportKbmWithoutValue",
         {"tuning", "import", "12tet.scl", "--scale", "--kbm"},
         2,
         {},
         {"option '--kbm' needs a value"}},
        {"TuningExportNotToScl",
         {"tuning", "export", "scale.qrvltuns", "out.txt"},
         2,
         {},
         {"OUT must be a .scl file"}},
        {"TuningExportFromLibrary",
         {"tuning", "export", "lib.qrvllib", "out.scl"},
         2,
         {},
         {"IN must be a .qrvltuns or .qrvltuno file"}},
        {"ReceiveIntoProgramFileWithoutNumber",
         {"device", "receive", "out.qrvlprog", "--virtual-device"},
         2,
         {},
         {"OUT must be a .qrvllib file"}},
        {"ReceiveProgramIntoLibrary",
         {"device", "receive", "out.qrvllib", "--program", "4", "--virtual-device"},
         2,
         {},
         {"OUT must be a .qrvlprog file with --program"}},
        {"ReceiveProgram101",
         {"device", "receive", "out.qrvlprog", "--program", "101", "--virtual-device"},
         2,
         {},
         {"--program takes a number from 1 to 100"}},
        {"ReceiveInWithoutOut",
         {"device", "receive", "out.qrvllib", "--in", "a"},
         2,
         {},
         {"--in and --out go together"}},
        {"ReceiveFaultWithoutVirtualDevice",
         {"device", "receive", "out.qrvllib", "--virtual-fault=nak"},
         2,
         {},
         {"--virtual-fault needs --virtual-device"}},
        {"ReceiveUnknownFault",
         {"device", "receive", "out.qrvllib", "--virtual-device", "--virtual-fault=smoke"},
         2,
         {},
         {"--virtual-fault takes one of: silent, other-device, nak, broken, write-protect"}},
        {"ReceiveStateOfAnotherKind",
         {"device", "receive", "out.qrvllib", "--virtual-device=state.syx"},
         2,
         {},
         {"the state of the virtual device is a .qrvllib file"}},
        {"ReceiveYesIsNoOptionOfReceive",
         {"device", "receive", "out.qrvllib", "--yes"},
         2,
         {},
         {"unknown option '--yes'"}},
        {"WriteFromSyx",
         {"device", "write", "lib.syx", "--virtual-device", "--yes"},
         2,
         {},
         {"IN must be a .qrvllib file"}},
        {"WriteProgramFileWithoutNumber",
         {"device", "write", "prog.qrvlprog", "--virtual-device", "--yes"},
         2,
         {},
         {"IN must be a .qrvllib file (or give --program N"}},
        {"WriteYesTwice", {"device", "write", "lib.qrvllib", "--yes", "--yes"}, 2, {}, {"given twice"}},
        {"PortsTakeNoArguments", {"device", "ports", "extra"}, 2, {}, {"unexpected argument 'extra'"}},
    };
}

// Every row expects status 1 and a numbered "error N: " line on standard error. Several list only
// the prefix, such as "error 14: ", so they pin the code but not its wording.
std::vector<CommandCase> failureCases()
{
    // The nowhere/ rows name a subfolder that the fixtures do not create, so writing the output
    // fails with error 2. The --virtual-fault rows drive the virtual device into each refusal it
    // supports. ReceiveWithNoQuarvelConnected uses the real system ports and expects no quarvel
    // among them.
    return {
        // The archive readers take a file they cannot open for one of no supported format.
        {"InfoMissingArchive", {"info", "missing.qrvllib"}, 1, {}, {"error 14: "}},
        {"InfoMissingSyx", {"info", "missing.syx"}, 1, {}, {"error 1: Failed to open the file."}},
        {"InfoMissingLegacyFile", {"info", "missing.qrvle_all"}, 1, {}, {"error 1: "}},
        {"InfoNotAnArchive",
         {"info", "notzip.qrvllib"},
         1,
         {},
         {"error 14: The file is not supported format file."}},
        {"InfoProgramNotAnArchive", {"info", "notzip.qrvlprog"}, 1, {}, {"error 14: "}},
        {"InfoEmptySyx", {"info", "empty.syx"}, 1, {}, {"error 13: This file is not quarvel data file."}},
        {"InfoCutSyx", {"info", "cut.syx"}, 1, {}, {"error 11: Failed to read data from the file."}},
        {"InfoBadLegacy", {"info", "bad.qrvle_all"}, 1, {}, {"error 5: Invalid Type3"}},
        {"ConvertMissingInput",
         {"convert", "missing.syx", "out.qrvllib"},
         1,
         {},
         {"error 1: Failed to open the file."}},
        {"ConvertIntoMissingFolder",
         {"convert", "lib.qrvllib", "nowhere/out.syx"},
         1,
         {},
         {"error 2: Failed to access the file."}},
        {"ConvertSingleProgramSyxToLibrary",
         {"convert", "prog.syx", "out.qrvllib"},
         1,
         {},
         {"error 17: The file does not have program data."}},
        {"ConvertSyxOfManyProgramsWithoutNumber",
         {"convert", "lib.syx", "out.qrvlprog"},
         1,
         {},
         {"error 17: "}},
        {"TuningImportMissingScale",
         {"tuning", "import", "missing.scl", "--scale"},
         1,
         {},
         {"error 1: Failed to open the file."}},
        {"TuningImportBadScale",
         {"tuning", "import", "bad.scl", "--octave"},
         1,
         {},
         {"error 30: Failed to import scala data."}},
        {"TuningImportUnmappedKeys",
         {"tuning", "import", "12tet.scl", "--kbm", "white_keys_major.kbm", "--scale"},
         1,
         {},
         {"error 31: Failed to import map data."}},
        {"TuningImportIntoMissingFolder",
         {"tuning", "import", "12tet.scl", "--scale", "-o", "nowhere/x.qrvltuns"},
         1,
         {},
         {"error 2: Failed to access the file."}},
        {"TuningExportMissingInput",
         {"tuning", "export", "missing.qrvltuno", "out.scl"},
         1,
         {},
         {"error 14: "}},
        {"TuningExportIntoMissingFolder",
         {"tuning", "export", "scale.qrvltuns", "nowhere/out.scl"},
         1,
         {},
         {"error 2: Failed to access the file."}},
        {"ReceiveFromSilentDevice",
         {"device", "receive", "out.qrvllib", "--virtual-device", "--virtual-fault=silent"},
         1,
         {},
         {"error 3: Timeout.\n", kNoTimeout}},
        {"ReceiveFromAnotherDevice",
         {"device", "receive", "out.qrvllib", "--virtual-device", "--virtual-fault=other-device"},
         1,
         {},
         {"error 4: The connected MIDI device is not quarvel.\nPlease make sure of the MIDI port settings."}},
        {"ReceiveRefused",
         {"device", "receive", "out.qrvllib", "--virtual-device", "--virtual-fault=nak"},
         1,
         {},
         {"error 5: Failed to communicate with the quarvel."}},
        {"ReceiveBrokenDumps",
         {"device", "receive", "out.qrvlprog", "--program", "9", "--virtual-device",
          "--virtual-fault=broken"},
         1,
         {},
         {"error 8: Received MIDI message is broken."}},
        {"WriteRefused",
         {"device", "write", "lib.qrvllib", "--virtual-device", "--virtual-fault=nak", "--yes"},
         1,
         {},
         {"error 6: Error occurred while writing data.\nPlease make sure the Write Protect setting"}},
        {"WriteProtected",
         {"device", "write", "prog.qrvlprog", "--program", "3", "--virtual-device=dev.qrvllib",
          "--virtual-fault=write-protect", "--yes"},
         1,
         {},
         {"error 6: Error occurred while writing data."}},
        {"WriteDeclined",
         {"device", "write", "lib.qrvllib", "--virtual-device"},
         1,
         {},
         {"This operation will rewrite data on the quarvel.\nAre you sure? [y/N] ", "error 1: Canceled."},
         "n\n"},
        {"WriteWithoutAnswer",
         {"device", "write", "lib.qrvllib", "--virtual-device"},
         1,
         {},
         {"error 1: Canceled."}},
        {"WriteMissingInput",
         {"device", "write", "missing.qrvllib", "--virtual-device", "--yes"},
         1,
         {},
         {"error 14: "}},
        {"WriteProgramOfBrokenLibrary",
         {"device", "write", "notzip.qrvllib", "--program", "2", "--yes"},
         1,
         {},
         {"error 14: "}},
        {"ReceiveOnPortsThatDoNotExist",
         {"device", "receive", "out.qrvllib", "--virtual-device", "--in", "no such input", "--out",
          "no such output"},
         1,
         {},
         {"error 2: Failed to start MIDI communication.\nFailed to open the MIDI port."}},
        {"ReceiveWithNoQuarvelConnected",
         {"device", "receive", "out.qrvllib"},
         1,
         {},
         {"error 2: Failed to start MIDI communication.\nquarvel is not connected."}},
        {"ReceiveWithUnreadableState",
         {"device", "receive", "out.qrvllib", "--virtual-device=notzip.qrvllib"},
         1,
         {},
         {"error 14: "}},
        {"ReceiveIntoMissingFolder",
         {"device", "receive", "nowhere/out.qrvllib", "--virtual-device"},
         1,
         {},
         {"error 2: Failed to access the file."}},
    };
}

// Every row expects status 0. Convert, receive and write rows check only the status, because the
// files they write are not inspected here.
std::vector<CommandCase> successCases()
{
    // InfoLibrary expects 100 programs, with program 1 listed as "Sound 1000" and program 100 as
    // "Sound 1099". TuningImportScale expects one "key semitone fraction" line from 0 to 127, and
    // the octave JSON runs from key 0 to 11. PortsOfTheSystem checks only the two headings, since
    // the system's ports differ between machines. ConvertOptionsAfterDoubleDash shows that "--"
    // before the file names is accepted.
    return {
        {"InfoLibrary",
         {"info", "lib.qrvllib"},
         0,
         {"library: 100 programs, 6 user scales, 6 user octaves\n", "  1  Sound 1000  ", "100  Sound 1099",
          "scale 6: ", "octave 1: ", "programmer: Scale author 10"},
         {}},
        {"InfoInitialProgram",
         {"info", "init.qrvlprog"},
         0,
         {"program: 1 programs, 0 user scales, 0 user octaves\n  1  Init Program  SAW  SAW  PITCH BEND    "
          "Equal Temp\n"},
         {}},
        {"InfoPreset",
         {"info", "preset.qrvlpreset"},
         0,
         {"preset: 100 programs", "DataID: qrvl.test", "NumOfProg: 64"},
         {}},
        {"InfoInstalledPreset",
         {"info", "installed.iqrvlpreset", "--json"},
         0,
         {"{\"kind\": \"preset\", ", "\"preset\": {\"DataID\": \"qrvl.test\", \"Name\": \"Preset 2\""},
         {}},
        {"InfoScale",
         {"info", "scale.qrvltuns", "--json"},
         0,
         {"{\"kind\": \"scale\", \"programs\": [], \"scales\": [{\"number\": 1, ", "\"octaves\": []}"},
         {}},
        {"InfoOctave",
         {"info", "octave.qrvltuno"},
         0,
         {"octave: 0 programs, 0 user scales, 1 user octaves", "octave 1: "},
         {}},
        {"InfoLegacy",
         {"info", "legacy.qrvle_all", "--json"},
         0,
         {"{\"kind\": \"legacy\", ", "\"scales\": [], \"octaves\": []}"},
         {}},
        {"InfoSyxLibrary", {"info", "lib.syx"}, 0, {"syx: 100 programs, 6 user scales, 6 user octaves"}, {}},
        {"InfoSyxProgram",
         {"info", "prog.syx", "--json"},
         0,
         {"{\"kind\": \"syx\", \"programs\": [{\"number\": 1, "},
         {}},
        {"ConvertLibraryToSyx", {"convert", "lib.qrvllib", "out.syx"}, 0, {}, {}},
        {"ConvertSyxToLibrary", {"convert", "lib.syx", "out.qrvllib"}, 0, {}, {}},
        {"ConvertProgramToSyx", {"convert", "prog.qrvlprog", "out.syx"}, 0, {}, {}},
        {"ConvertSyxToProgram", {"convert", "prog.syx", "out.qrvlprog"}, 0, {}, {}},
        {"ConvertProgramOfSyx", {"convert", "lib.syx", "out.qrvlprog", "--program", "100"}, 0, {}, {}},
        {"ConvertPresetToLibrary", {"convert", "preset.qrvlpreset", "out.qrvllib"}, 0, {}, {}},
        {"ConvertLegacyToLibrary", {"convert", "legacy.qrvle_all", "out.qrvllib"}, 0, {}, {}},
        {"ConvertProgramOfLibrary", {"convert", "lib.qrvllib", "out.qrvlprog", "--program=7"}, 0, {}, {}},
        {"ConvertOptionsAfterDoubleDash", {"convert", "--", "lib.qrvllib", "out.syx"}, 0, {}, {}},
        {"TuningImportScale",
         {"tuning", "import", "12tet.scl", "--scale"},
         0,
         {"0 0 0\n1 1 0\n", "\n127 127 0\n"},
         {}},
        {"TuningImportOctaveJson",
         {"tuning", "import", "12tet.scl", "--octave", "--json"},
         0,
         {"{\"keys\": [[0, 0, 0], [1, 1, 0], ", "[11, 11, 0]]}\n"},
         {}},
        {"TuningImportWithMap",
         {"tuning", "import", "12tet.scl", "--kbm", "a440_middle_c.kbm", "--scale", "-o", "x.qrvltuns"},
         0,
         {"60 60 0\n"},
         {}},
        {"TuningExport", {"tuning", "export", "octave.qrvltuno", "out.scl"}, 0, {}, {}},
        {"PortsOfTheVirtualDevice",
         {"device", "ports", "--virtual-device"},
         0,
         {"MIDI inputs (--in):\n  virtual quarvel - MIDI OUT\nMIDI outputs (--out):\n  virtual quarvel - "
          "MIDI IN\n"},
         {}},
        {"PortsOfTheSystem",
         {"device", "ports"},
         0,
         {"MIDI inputs (--in):\n", "MIDI outputs (--out):\n"},
         {}},
        {"ReceiveLibrary", {"device", "receive", "out.qrvllib", "--virtual-device"}, 0, {}, {}},
        {"ReceiveProgramOnNamedPorts",
         {"device", "receive", "out.qrvlprog", "--program", "1", "--virtual-device", "--in",
          "virtual quarvel - MIDI OUT", "--out", "virtual quarvel - MIDI IN"},
         0,
         {},
         {}},
        {"WriteConfirmed",
         {"device", "write", "lib.qrvllib", "--virtual-device"},
         0,
         {},
         {"Are you sure? [y/N] "},
         "y\n"},
        {"WriteProgramOfLibrary",
         {"device", "write", "lib.qrvllib", "--program", "50", "--virtual-device", "--yes"},
         0,
         {},
         {}},
    };
}

// Supplies the suffix of each test's full name, for example
// Usage/QrvlCommandLine.ExitsWithItsStatusAndTexts/NoCommand.
std::string caseName(const testing::TestParamInfo<CommandCase>& info)
{
    // The const char* converts to std::string here; a null name would be undefined behaviour, so
    // every row must give one.
    return info.param.name;
}

// The four prefixes keep equal suffixes in different tables apart; each table is built once, when
// the test is registered.
INSTANTIATE_TEST_SUITE_P(Help, QrvlCommandLine, testing::ValuesIn(helpCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Usage, QrvlCommandLine, testing::ValuesIn(usageCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Failure, QrvlCommandLine, testing::ValuesIn(failureCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Success, QrvlCommandLine, testing::ValuesIn(successCases()), caseName);
} // namespace
