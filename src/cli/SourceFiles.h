#pragma once

#include "cli/FileKind.h"
#include "data/p40716/LibraryData.h"

namespace cli
{
// Reads what a command takes from a file; each gives a read error code and leaves the
// record alone on failure.

// Library, preset (its programs; tunings stay initial), legacy all-data file (programs;
// tunings initial) or ".syx" (its numbered dumps; other items initial). A ".syx" that holds
// only a current program gives "program data missing".
int readLibrary(const juce::File& file, p40716_data::LibraryData& library);

// A program file; the single program of a ".syx"; or program `index` (0 to 99) of a library,
// or of the numbered dumps of a ".syx". With index -1 a ".syx" of numbered dumps must hold
// exactly one program. A program the file does not hold gives "program data missing".
int readProgram(const juce::File& file, int index, p40716_data::ProgramData& program);
} // namespace cli
