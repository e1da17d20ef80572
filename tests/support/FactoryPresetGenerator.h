#pragma once

#include "data/p40716/PresetData.h"

namespace testsupport
{
// Our own 100 factory programs, made the same way every time: names by category, both
// oscillator waves, many slider assignments and microtunings, a few on user scales and user
// octaves. resources/presets/FactoryPreset.qrvlpreset is this preset written as a preset file
// (scripts/make-factory-presets.sh); a test keeps the two equal.
p40716_data::PresetData generateFactoryPreset();
} // namespace testsupport
