#pragma once

namespace p40716_ui
{
// "Open preset window...": brings an open preset window to the front with keyboard focus,
// otherwise opens it.
void showPresetWindowCommand();

// After the MIDI ports failed to open: the preset window takes its stored placement again,
// when the preferences say it is shown.
void restorePresetWindowPlacement();
} // namespace p40716_ui
