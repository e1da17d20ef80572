#pragma once

#include "cli/LoadedFile.h"

namespace cli
{
// What `info --json` prints, on one line:
// {"kind": ..., "programs": [...], "scales": [...], "octaves": [...]} and, for presets only,
// "preset": {...} at the end.
juce::String infoJson(const LoadedFile& loaded);
} // namespace cli
