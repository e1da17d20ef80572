#pragma once

#include "data/p40716/LibraryComparison.h"

#include <juce_core/juce_core.h>

namespace cli
{
// `diff` as text: one line per differing item ("program 12: changed name, vco1",
// "program 13: moved, same as program 5 of A", "scale 2: missing"); nothing when all is same.
juce::String diffText(const p40716_data::LibraryComparison& comparison);

// `diff --json`: {"programs": [{"number": 1, "status": "same"}, ...], "scales": [...],
// "octaves": [...]}; a changed program adds "differences", a moved item "sameAs".
juce::String diffJson(const p40716_data::LibraryComparison& comparison);
} // namespace cli
