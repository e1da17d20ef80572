#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetInformation.h"
#include "file/p40716/FileKind.h"

#include <optional>
#include <vector>

namespace p40716_file
{
template <typename Record>
struct Numbered
{
    int number; // from 1
    Record record;
};

// Everything a file holds, as the tool's `info` shows it and the collection adds it: the programs, user
// scales and user octaves it holds with their numbers, and the information of a preset.
struct LoadedFile
{
    // The kind as `info --json` names it: library, program, preset, scale, octave, legacy, syx.
    juce::String kind;
    std::vector<Numbered<p40716_data::ProgramData>> programs;
    std::vector<Numbered<p40716_data::TuneScaleData>> scales;
    std::vector<Numbered<p40716_data::TuneOctData>> octaves;
    std::optional<p40716_data::PresetInformation> preset;
};

// The 100 programs, 6 user scales and 6 user octaves of a library, numbered from 1.
LoadedFile libraryContents(const p40716_data::LibraryData& library);

// The places `items` names (programs, user scales and user octaves) as `library` holds them,
// numbered from 1: what a receive of those places brought, or what a write overwrote.
LoadedFile contentsOf(const p40716_data::DeviceMemoryItems& items, const p40716_data::LibraryData& library);

// Reads any file of the family, a preset, a legacy file or a .syx dump; gives a read error code.
int loadFile(const juce::File& file, LoadedFile& loaded);
} // namespace p40716_file
