/*
 * Writes one file of each of the five kinds the program saves and has outside zip tools test them,
 * so the archives are judged by readers other than the program's own. Tools are looked up on PATH,
 * and a test is skipped when its tool is absent. Each tool runs as a child process whose exit code
 * and output are checked.
 */
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

// Archives of every kind checked by tools that nobody here wrote: Info-ZIP's "unzip -t" and
// Python's zipfile module, which also compares each entry's CRC-32 and sizes.
namespace
{
juce::String findTool(const juce::String& name)
{
    // PATH is split on colons only, and the first folder holding the file wins; an empty string
    // means the tool was not found.
    for (const auto& folder :
         juce::StringArray::fromTokens(juce::SystemStats::getEnvironmentVariable("PATH", {}), ":", {}))
        if (auto candidate = juce::File(folder).getChildFile(name); candidate.existsAsFile())
            return candidate.getFullPathName();
    return {};
}

struct ToolRun
{
    int exitCode = -1;
    juce::String output;
};

ToolRun run(const juce::StringArray& command)
{
    juce::ChildProcess process;
    // A process that fails to start gives the default exit code -1 and no output.
    if (!process.start(command))
        return {};
    const auto output = process.readAllProcessOutput();
    // The output is read to its end first; the wait afterwards is capped at 30 seconds.
    process.waitForProcessToFinish(30000);
    return {(int)process.getExitCode(), output};
}

class ZipToolInterop : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto f = folder.getFolder();
        // Distinct seeds make every file's contents differ; write returns 0 on success.
        ASSERT_EQ(p40716_file::LibraryFileWriter(testsupport::distinctLibrary(1))
                      .write(f.getChildFile("a.qrvllib")),
                  0);
        ASSERT_EQ(p40716_file::ProgramFileWriter(testsupport::distinctProgram(2))
                      .write(f.getChildFile("a.qrvlprog")),
                  0);
        ASSERT_EQ(p40716_file::TuneScaleFileWriter(testsupport::distinctScale(3))
                      .write(f.getChildFile("a.qrvltuns")),
                  0);
        ASSERT_EQ(p40716_file::TuneOctFileWriter(testsupport::distinctOctave(4))
                      .write(f.getChildFile("a.qrvltuno")),
                  0);
        ASSERT_EQ(p40716_file::PresetFileWriter(testsupport::distinctPreset("P", 5))
                      .write(f.getChildFile("a.qrvlpreset")),
                  0);
    }

    juce::Array<juce::File> archives() const
    {
        // Matches only the five files written in SetUp and does not search subfolders.
        return folder.getFolder().findChildFiles(juce::File::findFiles, false, "a.*");
    }

    testsupport::ScopedTemporaryFolder folder;
};
} // namespace

TEST_F(ZipToolInterop, UnzipTestsEveryKindClean)
{
    const auto unzip = findTool("unzip");
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    ASSERT_EQ(archives().size(), 5);
    for (const auto& archive : archives())
    {
        // The -t option tests every entry without extracting it.
        const auto result = run({unzip, "-t", archive.getFullPathName()});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(result.output.contains("No errors detected")) << result.output;
    }
}

TEST_F(ZipToolInterop, PythonZipfileTestsEveryKindClean)
{
    const auto python = findTool("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(archives().size(), 5);
    // testzip returns the first entry whose checksum fails, or None. The script also requires the
    // last entry to be FileInformation.xml and every entry to carry the same fixed timestamp.
    const juce::String script =
        "import sys, zipfile\n"
        "for path in sys.argv[1:]:\n"
        "    z = zipfile.ZipFile(path)\n"
        "    bad = z.testzip()\n"
        "    names = z.namelist()\n"
        "    assert bad is None, (path, bad)\n"
        "    assert names[-1] == 'FileInformation.xml', (path, names[-1])\n"
        "    assert all(i.date_time == (2013, 1, 1, 0, 0, 0) for i in z.infolist()), path\n"
        "print('ok')\n";
    // All the archives go to a single interpreter run, as arguments after the script.
    juce::StringArray command{python, "-c", script};
    for (const auto& archive : archives())
        command.add(archive.getFullPathName());
    const auto result = run(command);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.trim(), "ok");
}
