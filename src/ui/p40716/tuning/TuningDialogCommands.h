#pragma once

#include <optional>

namespace p40716_ui
{
// The tuning dialogs as the commands show them (modal, centred, Escape closes).
// The import dialog "Import Scala"; does nothing while another modal dialog is showing.
void showTuningImportDialog();
// The template dialog "Load Tuning Template"; does nothing while another modal dialog is showing.
void showTuningTemplateDialog();
// The program tuning dialog "Edit Tuning"; the chosen tuning index (0...31) when confirmed.
std::optional<int> askProgramTuningDialog();
} // namespace p40716_ui
