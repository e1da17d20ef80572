#pragma once

#include "cli/Console.h"

namespace cli
{
// Reports a failed file read or write with its code and English localized text; gives
// ExitFailure.
int failRead(Console& console, int readError);
int failWrite(Console& console, int writeError);
} // namespace cli
