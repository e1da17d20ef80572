#pragma once

#include "support/SpawnArguments.h"
#include "support/WaitUntil.h"

#include <juce_core/juce_core.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace testsupport
{
// One run of the application binary with HOME pointing at a folder of the test.
class ApplicationRun
{
public:
    // Starts in workingFolder, or in the test's own working folder when none is given.
    ApplicationRun(const juce::File& home, const juce::StringArray& arguments,
                   const juce::File& workingFolder = {})
    {
        testsupport::SpawnArguments spawn(QRVL_APP_PATH, arguments, home);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (workingFolder != juce::File())
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.getFullPathName().toRawUTF8());
        // The program's output goes to a file in its home: a program left running by a test that
        // died must not keep the test runner waiting on the output they would share.
        const auto output = home.getChildFile("program-output.log").getFullPathName();
        posix_spawn_file_actions_addopen(&actions, 1, output.toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid, QRVL_APP_PATH, &actions, nullptr, spawn.argv(), spawn.envp()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~ApplicationRun()
    {
        if (isRunning())
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool started() const { return pid > 0; }

    // Ctrl-C: the framework ends the program in order, as for a quit.
    void interrupt() const { kill(pid, SIGINT); }

    // The exit status once the program has ended, -1 while it runs after timeoutMs.
    int waitForExit(int timeoutMs)
    {
        int result = -1;
        testsupport::waitUntil(
            [&]
            {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) != pid)
                    return false;
                result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                pid = -1;
                return true;
            },
            timeoutMs);
        return result;
    }

private:
    bool isRunning() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

    pid_t pid = -1;
};
} // namespace testsupport
