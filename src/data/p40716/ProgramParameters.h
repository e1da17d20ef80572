#pragma once

#include "data/p40716/ParameterDescriptor.h"
#include "data/p40716/ProgramData.h"

#include <optional>

namespace p40716_data
{
// The parameters of a program image that we read and show: the 12 name characters, the two
// oscillator waves, the slider assignment and the scale set. They form table (group) 0; no
// other table exists.
class ProgramParameters
{
public:
    static constexpr int programGroup = 0;
    static constexpr int numRows = 16;
    static constexpr int vco1WaveRow = 12;
    static constexpr int vco2WaveRow = 13;
    static constexpr int sliderAssignRow = 14;
    static constexpr int scaleSetRow = 15;

    // Nothing for another group, a negative row or a row past the end of the table.
    static std::optional<ParameterDescriptor> findParameter(int group, int row);

    // 0 when the descriptor's bytes lie outside the 448-byte image.
    static juce::int16 readParameter(const ProgramData::Image& image, const ParameterDescriptor& descriptor);

    // The value is clamped to the descriptor's range first, so every value has a text.
    static juce::String parameterText(const ParameterDescriptor& descriptor, int value);

    // The texts by kind, for a value already within the row's range.
    static juce::String waveName(int value);
    static juce::String sliderAssignmentName(int index);
    static juce::String scaleSetName(int index);
};
} // namespace p40716_data
