#pragma once

#include "ui/file/FileDialogInteraction.h"

namespace p40716_application
{
// The "Error" box with the localized text of a read or write error code.
void showReadError(int code, FileDialogInteraction& dialogs = FileDialogInteraction::installed());
void showWriteError(int code, FileDialogInteraction& dialogs = FileDialogInteraction::installed());
} // namespace p40716_application
