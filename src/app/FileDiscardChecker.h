#pragma once

#include "app/FileDiscardInteraction.h"

namespace application
{
// Asks before unsaved edits are thrown away. Made on the stack for one check.
class FileDiscardChecker
{
public:
    // Results of check.
    static constexpr int goOn = 0;
    static constexpr int stop = 1;
    static constexpr int unexpectedAnswer = 2;

    explicit FileDiscardChecker(FileDiscardInteraction& interaction = FileDiscardInteraction::installed());

    // goOn when nothing is unsaved, the changes were saved or the user discards them; any
    // other value means the caller must not go on.
    int check();

private:
    FileDiscardInteraction& interaction;
};
} // namespace application
