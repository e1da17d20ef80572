#include "QrvlProcess.h"

#include "support/SpawnArguments.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace clitest
{
namespace
{
std::string readText(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes.toString().toStdString();
}
} // namespace

QrvlRun runQrvl(const juce::StringArray& arguments, const juce::File& folder, const std::string& input,
                int interruptAfterMs)
{
    const auto inFile = folder.getChildFile(".qrvl_stdin");
    const auto outFile = folder.getChildFile(".qrvl_stdout");
    const auto errFile = folder.getChildFile(".qrvl_stderr");
    inFile.replaceWithData(input.data(), input.size());

    testsupport::SpawnArguments spawn(QRVL_CLI_PATH, arguments, folder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.getFullPathName().toRawUTF8());
    // An empty input is no file at all to the framework, which deletes a file written empty.
    posix_spawn_file_actions_addopen(
        &actions, 0, input.empty() ? "/dev/null" : inFile.getFullPathName().toRawUTF8(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.getFullPathName().toRawUTF8(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.getFullPathName().toRawUTF8(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    QrvlRun run;
    pid_t child = 0;
    if (posix_spawn(&child, QRVL_CLI_PATH, &actions, nullptr, spawn.argv(), spawn.envp()) == 0)
    {
        if (interruptAfterMs >= 0)
        {
            juce::Thread::sleep(interruptAfterMs);
            kill(child, SIGINT);
        }
        int status = 0;
        if (waitpid(child, &status, 0) == child)
            // A signal shows as the shell shows it.
            run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readText(outFile);
    run.err = readText(errFile);
    return run;
}
} // namespace clitest
