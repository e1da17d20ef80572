#include "ToolProcess.h"

// Started with posix_spawn; ToolProcessWindows.cpp starts it on Windows.
#if !JUCE_WINDOWS
#include "support/SpawnArguments.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace clitest
{
int runToolProcess(const juce::StringArray& arguments, const juce::File& folder, const juce::File& input,
                   const juce::File& output, const juce::File& error, int stopAfterMs, ToolStop stop)
{
    testsupport::SpawnArguments spawn(QRVL_CLI_PATH, arguments, folder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.getFullPathName().toRawUTF8());
    posix_spawn_file_actions_addopen(
        &actions, 0, input == juce::File() ? "/dev/null" : input.getFullPathName().toRawUTF8(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.getFullPathName().toRawUTF8(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, error.getFullPathName().toRawUTF8(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    int exitStatus = -1;
    pid_t child = 0;
    if (posix_spawn(&child, QRVL_CLI_PATH, &actions, nullptr, spawn.argv(), spawn.envp()) == 0)
    {
        if (stopAfterMs >= 0)
        {
            juce::Thread::sleep(stopAfterMs);
            kill(child, stop == ToolStop::Kill ? SIGKILL : SIGINT);
        }
        int status = 0;
        if (waitpid(child, &status, 0) == child)
            // A signal shows as the shell shows it.
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return exitStatus;
}
} // namespace clitest
#endif
