#pragma once

namespace testsupport
{
// Xvfb runs without a window manager, so the atoms a window manager would create (such as
// WM_PROTOCOLS) do not exist, and the framework's first top-level window sets a property
// named by atom 0, which ends the process with an X error. Creating them before the
// framework starts lets windows and modal dialogs open under xvfb-run.
void createWindowManagerAtoms();
} // namespace testsupport
