#pragma once

#include "data/p40716/LibraryComparison.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_application
{
// One line of the comparison window: the place, the program's name (the document's; both when
// the names differ), how the device's memory stands to the document there, and whether it
// differs at all.
struct ComparisonRow
{
    juce::String place;
    juce::String name;
    juce::String status;
    bool differs = false;
};

// The localized lines of a comparison of the document (first side) with the device (second):
// programs 1 to 100, then the six user scales and the six user octaves.
std::vector<ComparisonRow> comparisonRows(const p40716_data::LibraryComparison& comparison,
                                          const p40716_data::LibraryData& document,
                                          const p40716_data::LibraryData& device);

// The line over the list: where the device's memory differs from the document, or that it
// holds the same.
juce::String comparisonSummary(const p40716_data::LibraryComparison& comparison);

// "name", "VCO 1 wave", …: the localized name of a part of a program.
juce::String differenceText(p40716_data::ProgramDifference difference);
} // namespace p40716_application
