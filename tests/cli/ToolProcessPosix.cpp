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
namespace
{
// Whether the child handles Ctrl-C itself yet, or has ended (on Linux its state and caught
// signals are listed in /proc; elsewhere it is taken to be ready). Before that SIGINT would end
// it as the default action does, and a child slow to start (a loaded machine) would look like
// one that ignores its own handler.
bool readyForInterrupt(pid_t child)
{
#if JUCE_LINUX
    const auto status = juce::File("/proc/" + juce::String(child) + "/status").loadFileAsString();
    if (status.isEmpty())
        return true;
    for (const auto& line : juce::StringArray::fromLines(status))
        if (line.startsWith("State:") && line.contains("Z"))
            return true;
        else if (line.startsWith("SigCgt:"))
            return ((line.fromFirstOccurrenceOf(":", false, false).trim().getHexValue64() >> (SIGINT - 1)) &
                    1) != 0;
    return false;
#else
    juce::ignoreUnused(child);
    return true;
#endif
}
} // namespace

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
            if (stop == ToolStop::Interrupt)
                for (int waited = 0; waited < 30000 && !readyForInterrupt(child); waited += 10)
                    juce::Thread::sleep(10);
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
