#pragma once

#include "data/p40716/LibraryData.h"

#include <array>
#include <vector>

namespace p40716_data
{
// One side of a comparison: a library and which of its places it really holds (a program
// file holds program 1 only, the device everything), and whether its programs carry
// programmer and comment texts (the device keeps none).
struct LibraryContents
{
    LibraryData library;
    std::array<bool, LibraryData::numPrograms> programs{};
    std::array<bool, LibraryData::numScales> scales{};
    std::array<bool, LibraryData::numOctaves> octaves{};
    bool carriesTexts = false;

    // Every place held.
    static LibraryContents whole(const LibraryData& library, bool carriesTexts);
};

enum class ComparisonStatus
{
    same,
    changed,
    // Changed, and equal to another place of the first side (sameAs) whose sound the second
    // side no longer holds there: the sound left that place for this one.
    moved,
    // One side does not hold the place.
    missing
};

// The parts of a program that can differ, in the order they are reported.
enum class ProgramDifference
{
    name,
    vco1,
    vco2,
    slider,
    microtuning,
    other, // any other byte of the image
    programmer,
    comment
};

struct ComparedItem
{
    int number = 0; // from 1
    ComparisonStatus status = ComparisonStatus::same;
    std::vector<ProgramDifference> differences; // for a changed program only
    int sameAs = 0;                             // for a moved item, from 1
};

// What differs between two sides, place by place: one item per program 1 to 100 and per user
// scale and user octave 1 to 6. Tunings compare their notes only.
struct LibraryComparison
{
    std::vector<ComparedItem> programs;
    std::vector<ComparedItem> scales;
    std::vector<ComparedItem> octaves;

    static LibraryComparison compare(const LibraryContents& a, const LibraryContents& b);

    bool hasDifferences() const;
};

// The words the command-line tool prints: "same", "changed", "moved", "missing" and
// "name", "vco1", "vco2", "slider", "microtuning", "other", "programmer", "comment".
const char* wordOf(ComparisonStatus status);
const char* wordOf(ProgramDifference difference);

// Which parts of the images differ, in report order (texts are not looked at).
std::vector<ProgramDifference> imageDifferences(const ProgramData::Image& a, const ProgramData::Image& b);
} // namespace p40716_data
