#pragma once

namespace cli
{
// What the tool returns to the shell.
enum ExitStatus : int
{
    ExitSuccess = 0,
    ExitFailure = 1, // the command ran and failed: an error code and its text on standard error
    ExitUsage = 2,   // the command line was wrong: the problem and the usage on standard error
    // "diff --exit-code" answers as diff(1) does: 1 when the two differ, 2 on any trouble.
    ExitDiffDifferent = 1,
    ExitDiffTrouble = 2,
};
} // namespace cli
