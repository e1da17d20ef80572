#pragma once

#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetData.h"

namespace testsupport
{
// Records whose every byte and text depends on the seed, so that a record put in the wrong
// place or a byte lost on the way shows.
p40716_data::ProgramData distinctProgram(int seed);
p40716_data::TuneScaleData distinctScale(int seed);
p40716_data::TuneOctData distinctOctave(int seed);
p40716_data::LibraryData distinctLibrary(int seed);
p40716_data::PresetData distinctPreset(const juce::String& dataID, int seed);

// Expects every program image and every scale's and octave's notes of the two libraries to agree.
void expectSameImages(const p40716_data::LibraryData& actual, const p40716_data::LibraryData& expected);
} // namespace testsupport
