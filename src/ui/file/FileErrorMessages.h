#pragma once

#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
// The "Error" box with the localized text of a read or write error code.
void showReadError(int code, FileDialogInteraction& dialogs = FileDialogInteraction::installed());
// The read error of an action started inside an open dialog, shown above it.
void showReadErrorOverDialog(int code, FileDialogInteraction& dialogs);
void showWriteError(int code, FileDialogInteraction& dialogs = FileDialogInteraction::installed());
} // namespace p40716_application
