/*
 * Turns read and write error codes into the shared Error box. All three use the same title key,
 * and the code picks the message key through readErrorKey or writeErrorKey before localizing.
 */
#include "ui/file/FileErrorMessages.h"

#include "app/text/LocalizedText.h"
#include "file/FileErrorCodes.h"

namespace p40716_application
{
void showReadError(int code, FileDialogInteraction& dialogs)
{
    dialogs.showMessage(localizedText("CommonErrorDialogTitle"), localizedText(file::readErrorKey(code)));
}

void showReadErrorOverDialog(int code, FileDialogInteraction& dialogs)
{
    dialogs.showMessageOverDialog(localizedText("CommonErrorDialogTitle"),
                                  localizedText(file::readErrorKey(code)));
}

void showWriteError(int code, FileDialogInteraction& dialogs)
{
    dialogs.showMessage(localizedText("CommonErrorDialogTitle"), localizedText(file::writeErrorKey(code)));
}
} // namespace p40716_application
