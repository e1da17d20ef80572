#pragma once

#include "cli/FileKind.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetInformation.h"

#include <optional>
#include <vector>

namespace cli
{
template <typename Record>
struct Numbered
{
    int number; // from 1
    Record record;
};

// Everything a file holds, as `info` shows it: the programs, user scales and user octaves it
// holds with their numbers, and the information of a preset.
struct LoadedFile
{
    // The kind as `info --json` names it: library, program, preset, scale, octave, legacy, syx.
    juce::String kind;
    std::vector<Numbered<p40716_data::ProgramData>> programs;
    std::vector<Numbered<p40716_data::TuneScaleData>> scales;
    std::vector<Numbered<p40716_data::TuneOctData>> octaves;
    std::optional<p40716_data::PresetInformation> preset;
};

// Reads any file that `info` takes; gives a read error code.
int loadFile(const juce::File& file, LoadedFile& loaded);
} // namespace cli
