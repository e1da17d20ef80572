/*
 * Starts a listening InstanceHandover whose callback runs the real CommandLineProcessor, then
 * hands it lines through a second InstanceHandover on the same settings folder. SetUp builds
 * folders holding files of equal names and moves the process's working folder into "running";
 * TearDown moves it back. Each row is rewritten with withAbsolutePaths against the folder the
 * second start was run from, handed over and delivered by pumping messages. OpenedFile then shows
 * which operation ran and which file it would open. A second table calls withAbsolutePaths alone
 * to fix its quoting and option rules.
 */
#include "app/p40716/startup/CommandLinePaths.h"
#include "app/instance/InstanceHandover.h"
#include "app/p40716/startup/CommandLineProcessor.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>

// A second start hands its command line to the program already running, which works in a
// folder of its own: the file opened must be the one the second start was given.
namespace
{
using p40716_application::CommandLineProcessor;

// Opens nothing; notes which file each operation would open, resolved as the running
// program resolves it.
class OpenedFile : public p40716_application::CommandLineActions
{
public:
    // Every check passes, so the processor always reaches an open call and the test sees only path
    // resolution.
    bool isModalDialogShowing() override { return false; }
    void setFileOpenedAtStartup() override {}
    bool allowsDiscard() override { return true; }
    int openLibrary(const juce::String& path) override { return note("library", path); }
    bool hasSelectedProgram() override { return true; }
    int loadProgramIntoFirstSelected(const juce::String& path) override { return note("program", path); }
    int importPreset(const juce::String& path) override { return note("preset", path); }
    void showError(int) override {}

    juce::String kind;
    juce::File file;

private:
    // Resolved with commandLineFile, as the running program does, so a path left relative resolves
    // against "running" and picks the wrong x.qrvllib.
    int note(const juce::String& operation, const juce::String& path)
    {
        kind = operation;
        file = p40716_application::commandLineFile(path);
        return 0;
    }
};

struct SecondStart
{
    const char* name;
    // Folders and files below the test's folder.
    const char* startedIn;
    const char* commandLine;
    const char* expectedKind;
    // Path below the test folder, compared as a juce::File with what OpenedFile resolved.
    const char* expectedFile;
};

// gtest finds this overload by argument-dependent lookup and prints only the row's name in failure
// output.
void PrintTo(const SecondStart& row, std::ostream* out)
{
    *out << row.name;
}

// The running program works in "running", which holds files of the same names as the second
// start's folder: a path resolved there opens the wrong one.
class SecondStartPaths : public testing::TestWithParam<SecondStart>
{
protected:
    void SetUp() override
    {
        for (const auto* folder : {"running", "B", "B/inner", "B C", "elsewhere"})
            ASSERT_TRUE(at(folder).createDirectory());
        for (const auto* file : {"running/x.qrvllib", "B/x.qrvllib", "B/x.qrvlprog", "B/my sounds.qrvllib",
                                 "B C/x.qrvllib", "elsewhere/x.qrvlpreset"})
            ASSERT_TRUE(at(file).create());
        // The working folder is process-wide, so it is saved here and restored in TearDown, which
        // gtest runs even after a failed assertion.
        previousWorkingFolder = juce::File::getCurrentWorkingDirectory();
        ASSERT_TRUE(at("running").setAsCurrentWorkingDirectory());
    }

    void TearDown() override { previousWorkingFolder.setAsCurrentWorkingDirectory(); }

    juce::File at(const juce::String& relative) const { return root.getFolder().getChildFile(relative); }

    testsupport::ScopedTemporaryFolder root;
    // Shared by the listening and the handing-over InstanceHandover, so the two find each other,
    // and kept apart from the files being opened.
    testsupport::ScopedTemporaryFolder settings;
    juce::File previousWorkingFolder;
};

TEST_P(SecondStartPaths, TheRunningProgramOpensTheFileTheSecondStartWasGiven)
{
    if (!application::InstanceHandover::isAvailable())
        GTEST_SKIP() << "no local sockets: SessionHandover hands the command line over";
    const auto& row = GetParam();
    OpenedFile opened;
    application::InstanceHandover running(settings.getFolder());
    // Each command line received is processed straight away by a CommandLineProcessor working on
    // `opened`.
    ASSERT_EQ(running.startListening([&opened](const juce::String& commandLine)
                                     { CommandLineProcessor(opened).process(commandLine); }),
              application::InstanceHandover::ListenResult::listening);

    const auto commandLine =
        juce::String(row.commandLine).replace("<elsewhere>", at("elsewhere").getFullPathName());
    // The line is made absolute against the second start's own folder before it is handed over;
    // the running program later resolves it in "running".
    const auto handedOver = p40716_application::withAbsolutePaths(commandLine, at(row.startedIn));
    ASSERT_TRUE(application::InstanceHandover(settings.getFolder()).tryHandOver(handedOver));
    // The handed-over line arrives through the message queue, so nothing is opened until messages
    // are pumped.
    testsupport::pumpMessages();

    EXPECT_EQ(opened.kind, row.expectedKind);
    EXPECT_EQ(opened.file, at(row.expectedFile));
}

// In AfterAPlatformOption, YES is taken as the -NS option's value, so x.qrvlprog is the first file
// and loads as a program.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SecondStartPaths,
    testing::Values(
        SecondStart{"BareName", "B", "x.qrvllib", "library", "B/x.qrvllib"},
        SecondStart{"DotSlash", "B", "./x.qrvllib", "library", "B/x.qrvllib"},
        SecondStart{"DotDotSlash", "B/inner", "../x.qrvllib", "library", "B/x.qrvllib"},
        SecondStart{"AbsolutePath", "B", "<elsewhere>/x.qrvlpreset", "preset", "elsewhere/x.qrvlpreset"},
        SecondStart{"NameWithBlanks", "B", "\"my sounds.qrvllib\"", "library", "B/my sounds.qrvllib"},
        SecondStart{"FolderWithBlanks", "B C", "x.qrvllib", "library", "B C/x.qrvllib"},
        SecondStart{"AfterAPlatformOption", "B", "-NSDocumentRevisionsDebugMode YES x.qrvlprog", "program",
                    "B/x.qrvlprog"}),
    [](const testing::TestParamInfo<SecondStart>& row) { return std::string(row.param.name); });

struct Rewrite
{
    const char* name;
    const char* commandLine;
    const char* expected;
};

void PrintTo(const Rewrite& row, std::ostream* out)
{
    *out << row.name;
}

class CommandLineMadeAbsolute : public testing::TestWithParam<Rewrite>
{
};

// Options stay as they are; only arguments, which may name files, are resolved.
TEST_P(CommandLineMadeAbsolute, ResolvesArgumentsOnly)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "the table is written with POSIX paths; Windows resolves them onto a drive";
#endif
    // The base folder contains a blank, so every path resolved against it comes back quoted.
    EXPECT_EQ(p40716_application::withAbsolutePaths(GetParam().commandLine, juce::File("/home/u/My Sounds")),
              GetParam().expected);
}

// Options keep their text, and an -NS option keeps the token after it as its value, written back
// as "" when two blanks leave it empty. Paths that are already absolute are left unquoted. A
// quoted token and an unclosed quote are resolved and come back closed.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineMadeAbsolute,
    testing::Values(Rewrite{"Empty", "", ""}, Rewrite{"BlanksOnly", "   ", ""},
                    Rewrite{"OptionsAndTheirValues", "-NSDebugMode YES -psn_0_1 a.qrvllib",
                            "-NSDebugMode YES -psn_0_1 \"/home/u/My Sounds/a.qrvllib\""},
                    Rewrite{"EmptyValueOfAPlatformOption", "-NSDebugMode  a.qrvllib",
                            "-NSDebugMode \"\" \"/home/u/My Sounds/a.qrvllib\""},
                    Rewrite{"AbsoluteStaysAsItIs", "/tmp/a.qrvllib /tmp/b.txt", "/tmp/a.qrvllib /tmp/b.txt"},
                    Rewrite{"QuotedPlatformOptionKeepsItsValue", "\"-NSOpt \"b.qrvllib a.qrvllib",
                            "\"-NSOpt \"b.qrvllib \"/home/u/My Sounds/a.qrvllib\""},
                    Rewrite{"UnclosedQuote", "\"../Old Set.qrvllib", "\"/home/u/Old Set.qrvllib\""}),
    [](const testing::TestParamInfo<Rewrite>& row) { return std::string(row.param.name); });
} // namespace
