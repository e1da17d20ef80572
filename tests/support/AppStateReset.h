#pragma once

namespace testsupport
{
// Singletons live for the whole test process: puts the library, the undo history, the
// document state, the selection, the current program, the tuning models and the editor state
// back to how the program starts, and delivers the notifications that causes.
void resetApplicationState();
} // namespace testsupport
