#pragma once

namespace p40716_ui
{
// "Open preset window...": brings an open preset window to the front with keyboard focus,
// otherwise opens it.
void showPresetWindowCommand();
} // namespace p40716_ui
