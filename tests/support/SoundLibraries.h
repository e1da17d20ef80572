#pragma once

#include "data/p40716/LibraryData.h"

namespace testsupport
{
// A library whose 100 programs are 100 different sounds: every sound byte (16 to 447) drawn
// from the seed, named "S<seed> <number>", with programmer and comment of their own.
p40716_data::LibraryData soundLibrary(int seed);

// Changes `count` sound bytes of the program, spread from byte 16 to the end.
void changeSoundBytes(p40716_data::ProgramData& program, int count);
} // namespace testsupport
