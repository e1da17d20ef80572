#include "ui/p40716/tuning/TuningDialogCommands.h"

namespace p40716_ui
{
// Placeholders until the tuning dialogs exist: the commands open nothing.
void showTuningImportDialog() {}

void showTuningTemplateDialog() {}

std::optional<int> askProgramTuningDialog()
{
    return std::nullopt;
}
} // namespace p40716_ui
