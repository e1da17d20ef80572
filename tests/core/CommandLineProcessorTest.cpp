/*
 * Feeds command lines to CommandLineProcessor together with a RecordingActions that answers from a
 * Situation, and compares the ordered log of calls with each row. The log holds the checks made
 * before an open as well as the open itself: a library is opened only after allowsDiscard, a
 * program only after hasSelectedProgram, and a preset with neither check and without
 * fileOpenedAtStartup. The rows pin down tokenising (quotes, runs of blanks, an -NS option taking
 * the next token as its value) and extension matching in any letter case. They also show that a
 * modal dialog, a refused check or an error ends processing.
 */
#include "app/p40716/startup/CommandLineProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using p40716_application::CommandLineProcessor;

namespace
{
// The defaults describe the ordinary case where every check passes and file operations succeed.
// Rows give the fields in declaration order, so {false, true, false, 0} means no program is
// selected.
struct Situation
{
    bool modalDialogShowing = false;
    bool discardAllowed = true;
    bool programSelected = true;
    int fileErrorCode = 0;
};

// Records every request in order, as "operation" or "operation argument".
class RecordingActions : public p40716_application::CommandLineActions
{
public:
    explicit RecordingActions(const Situation& situationToPlay) : situation(situationToPlay) {}

    // Not logged, unlike the other checks; a row with a modal dialog showing expects no call at
    // all in the log.
    bool isModalDialogShowing() override { return situation.modalDialogShowing; }
    void setFileOpenedAtStartup() override { record("fileOpenedAtStartup"); }
    bool allowsDiscard() override
    {
        record("discardCheck");
        return situation.discardAllowed;
    }
    int openLibrary(const juce::String& path) override { return recordFileOperation("openLibrary", path); }
    bool hasSelectedProgram() override
    {
        record("selectionCheck");
        return situation.programSelected;
    }
    int loadProgramIntoFirstSelected(const juce::String& path) override
    {
        return recordFileOperation("loadProgram", path);
    }
    int importPreset(const juce::String& path) override { return recordFileOperation("importPreset", path); }
    void showError(int errorCode) override { record("showError " + std::to_string(errorCode)); }

    std::vector<std::string> log;

private:
    void record(const std::string& entry) { log.push_back(entry); }
    // Each file operation answers with the row's fileErrorCode, so one nonzero value makes
    // whichever operation runs fail with that code.
    int recordFileOperation(const std::string& operation, const juce::String& path)
    {
        record(operation + " " + path.toStdString());
        return situation.fileErrorCode;
    }

    Situation situation;
};

struct CommandLineCase
{
    const char* name;
    const char* commandLine;
    Situation situation;
    std::vector<std::string> expected;
};

void PrintTo(const CommandLineCase& row, std::ostream* out)
{
    *out << row.name;
}
} // namespace

class CommandLineProcessing : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineProcessing, OpensTheFirstFileOfOurs)
{
    RecordingActions actions(GetParam().situation);
    // Decoded as UTF-8 so that the row with a non-ASCII path reaches the processor unchanged.
    CommandLineProcessor(actions).process(juce::String::fromUTF8(GetParam().commandLine));
    EXPECT_EQ(actions.log, GetParam().expected);
}

// NothingOfOursDoesNothing shows an -NS option swallowing the following library path as its value.
// PlatformOptionAndItsValueAreSkipped likewise passes over the .qrvlprog right after such an
// option, while -psn_ takes no value. An error stops processing: the library after the broken
// preset is never tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineProcessing,
    testing::Values(
        CommandLineCase{"LibraryOpensAfterTheDiscardCheck",
                        "/Users/a/Set.qrvllib",
                        {},
                        {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/Set.qrvllib"}},
        CommandLineCase{"PlatformOptionAndItsValueAreSkipped",
                        "-NSDocumentRevisionsDebugMode /Users/a/Value.qrvlprog /Users/a/Set.qrvllib",
                        {},
                        {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/Set.qrvllib"}},
        CommandLineCase{"OtherOptionsAreSkippedAlone",
                        "-psn_0_4711 /Users/a/Set.qrvllib",
                        {},
                        {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/Set.qrvllib"}},
        CommandLineCase{"TextFileIsPassedOverForAProgramInCapitals",
                        "/Users/a/notes.txt /Users/a/Bass.QRVLPROG",
                        {},
                        {"fileOpenedAtStartup", "selectionCheck", "loadProgram /Users/a/Bass.QRVLPROG"}},
        CommandLineCase{"ProgramWithoutSelectionLoadsNothing",
                        "/Users/a/Bass.qrvlprog",
                        {false, true, false, 0},
                        {"fileOpenedAtStartup", "selectionCheck"}},
        CommandLineCase{
            "QuotedPathWithBlanksIsOneToken",
            "\"/Users/a/My Sounds/Lead Set.qrvllib\"",
            {},
            {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/My Sounds/Lead Set.qrvllib"}},
        CommandLineCase{"EmptyQuotedTokenIsHarmless",
                        "\"\" /Users/a/Factory.qrvlpreset",
                        {},
                        {"importPreset /Users/a/Factory.qrvlpreset"}},
        CommandLineCase{"ConsecutiveBlanksAreHarmless",
                        "   /Users/a/Factory.qrvlpreset    ",
                        {},
                        {"importPreset /Users/a/Factory.qrvlpreset"}},
        CommandLineCase{"UnclosedQuoteRunsToTheEnd",
                        "\"/Users/a/Old Set.qrvllib",
                        {},
                        {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/Old Set.qrvllib"}},
        CommandLineCase{"NonAsciiPathIsKept",
                        "\"/Users/a/音色/Pad.qrvlpreset\"",
                        {},
                        {"importPreset /Users/a/音色/Pad.qrvlpreset"}},
        CommandLineCase{"FirstMatchingTokenWins",
                        "/Users/a/Factory.qrvlpreset /Users/a/Set.qrvllib",
                        {},
                        {"importPreset /Users/a/Factory.qrvlpreset"}},
        CommandLineCase{"DotBeforeTheLastSlashIsNoExtension",
                        "/Users/a/Set.qrvllib/readme /Users/a/Bass.QrvlProg",
                        {},
                        {"fileOpenedAtStartup", "selectionCheck", "loadProgram /Users/a/Bass.QrvlProg"}},
        CommandLineCase{
            "ModalDialogIgnoresTheCommandLine", "/Users/a/Set.qrvllib", {true, true, true, 0}, {}},
        CommandLineCase{"RefusedDiscardKeepsTheDocument",
                        "/Users/a/Set.qrvllib",
                        {false, false, true, 0},
                        {"fileOpenedAtStartup", "discardCheck"}},
        CommandLineCase{
            "LibraryErrorIsShown",
            "/Users/a/Broken.qrvllib",
            {false, true, true, 3},
            {"fileOpenedAtStartup", "discardCheck", "openLibrary /Users/a/Broken.qrvllib", "showError 3"}},
        CommandLineCase{"PresetErrorIsShownAndEndsProcessing",
                        "/Users/a/Broken.qrvlpreset /Users/a/Set.qrvllib",
                        {false, true, true, 21},
                        {"importPreset /Users/a/Broken.qrvlpreset", "showError 21"}},
        CommandLineCase{"NothingOfOursDoesNothing", "/Users/a/notes.txt -NS /Users/a/Set.qrvllib", {}, {}},
        CommandLineCase{"PlatformOptionAtTheEndIsHarmless", "-NSDocumentRevisionsDebugMode", {}, {}},
        CommandLineCase{"EmptyCommandLineDoesNothing", "", {}, {}}),
    [](const testing::TestParamInfo<CommandLineCase>& row) { return std::string(row.param.name); });
