/*
 * Runs the qrvl binary through runToolProcess with files in the test folder standing in for its
 * standard input, output and error, then reads the output files back as strings. runQrvl and
 * runQrvlKilledAfter differ only in the stop they ask for, an interrupt or a kill, and in whether
 * input can be given.
 */
#include "QrvlProcess.h"

#include "ToolProcess.h"

namespace clitest
{
namespace
{
// The block starts empty, so a missing or unreadable file gives an empty string.
std::string readText(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes.toString().toStdString();
}

QrvlRun runQrvlStopped(const juce::StringArray& arguments, const juce::File& folder, const std::string& input,
                       int stopAfterMs, ToolStop stop)
{
    // The same names on each run, so each run's files replace the last run's.
    const auto inFile = folder.getChildFile(".qrvl_stdin");
    const auto outFile = folder.getChildFile(".qrvl_stdout");
    const auto errFile = folder.getChildFile(".qrvl_stderr");
    inFile.replaceWithData(input.data(), input.size());

    QrvlRun run;
    // An empty input is no file at all to the framework, which deletes a file written empty.
    run.exitStatus = runToolProcess(arguments, folder, input.empty() ? juce::File() : inFile, outFile,
                                    errFile, stopAfterMs, stop);
    // Read only after the tool has ended, so the output is complete.
    run.out = readText(outFile);
    run.err = readText(errFile);
    return run;
}
} // namespace

QrvlRun runQrvl(const juce::StringArray& arguments, const juce::File& folder, const std::string& input,
                int interruptAfterMs)
{
    // The default of -1 is passed on unchanged.
    return runQrvlStopped(arguments, folder, input, interruptAfterMs, ToolStop::Interrupt);
}

QrvlRun runQrvlKilledAfter(const juce::StringArray& arguments, const juce::File& folder, int killAfterMs)
{
    // Gives no input, so the framework gets no input file.
    return runQrvlStopped(arguments, folder, {}, killAfterMs, ToolStop::Kill);
}
} // namespace clitest
