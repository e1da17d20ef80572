#pragma once

#include "app/ApplicationUndoManager.h"
#include "data/p40716/LibraryData.h"

namespace testsupport
{
// The library the whole program works on (the data center's), which most tests of commands and
// edits read back.
p40716_data::LibraryData& centerLibrary();

// The undo history of the whole program.
application::ApplicationUndoManager& centerUndoManager();
} // namespace testsupport
