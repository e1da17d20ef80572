#pragma once

#include "data/p40716/ProgramData.h"

namespace cli
{
// The texts of a program as the program list shows them.
struct ProgramColumns
{
    explicit ProgramColumns(const p40716_data::ProgramData& program);

    juce::String name;
    juce::String vco1;
    juce::String vco2;
    juce::String slider;
    juce::String microtuning;
};
} // namespace cli
