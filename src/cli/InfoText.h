#pragma once

#include "cli/LoadedFile.h"

namespace cli
{
// What `info` prints: a summary line, the preset information of a preset, one line per
// program (number, name, VCO 1 and VCO 2 waves, slider assignment, microtuning), then one
// line per user scale and user octave.
juce::String infoText(const LoadedFile& loaded);
} // namespace cli
