#pragma once

#include "data/p40716/LibraryData.h"

#include <juce_core/juce_core.h>

namespace clitest
{
// The files the tool's tests work on, written into a folder:
//   lib.qrvllib      distinctLibrary(1), texts included
//   prog.qrvlprog    distinctProgram(5)     init.qrvlprog  the initial program
//   preset.qrvlpreset, installed.iqrvlpreset   distinctPreset("qrvl.test", 2)
//   scale.qrvltuns   distinctScale(3)       octave.qrvltuno  distinctOctave(4)
//   legacy.qrvle_all the programs of distinctLibrary(6) in the legacy editor's layout
//   lib.syx          the dumps of lib.qrvllib    prog.syx  one current program dump of prog
//   12tet.scl, ji_12.scl, a440_middle_c.kbm, white_keys_major.kbm   from tests/data/scala
//   and broken ones: notzip.qrvllib, notzip.qrvlprog (text), empty.syx, cut.syx (a dump without
//   its end), bad.scl (no pitches), bad.qrvle_all (wrong header)
void writeFixtures(const juce::File& folder);

p40716_data::LibraryData fixtureLibrary();
p40716_data::LibraryData legacyLibrary();

// The legacy editor's all-data file of a library's programs.
juce::MemoryBlock legacyFileOf(const p40716_data::LibraryData& library);
} // namespace clitest
