/*
 * Maps a file error code to its localized message key and reports both through the console, whose
 * result becomes the exit status.
 */
#include "cli/Failures.h"

#include "app/text/LocalizedText.h"
#include "file/FileErrorCodes.h"

namespace cli
{
int failRead(Console& console, int readError)
{
    return console.fail(readError, localizedText(file::readErrorKey(readError)));
}

int failWrite(Console& console, int writeError)
{
    return console.fail(writeError, localizedText(file::writeErrorKey(writeError)));
}
} // namespace cli
