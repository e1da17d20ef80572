#include "ui/p40716/preset/PresetWindowCommands.h"

namespace p40716_ui
{
// Placeholder until the preset window exists: the command opens nothing.
void showPresetWindowCommand() {}
} // namespace p40716_ui
