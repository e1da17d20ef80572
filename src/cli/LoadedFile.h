#pragma once

#include "cli/FileKind.h"
#include "file/p40716/LoadedFile.h"

namespace cli
{
using p40716_file::LoadedFile;
using p40716_file::loadFile;
using p40716_file::Numbered;
} // namespace cli
