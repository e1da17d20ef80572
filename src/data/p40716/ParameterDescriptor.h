#pragma once

#include <juce_core/juce_core.h>

namespace p40716_data
{
// How a parameter value becomes the text the program list shows.
enum class ParameterKind
{
    character,
    waveName,
    sliderAssignmentName,
    scaleSetName
};

// One row of a parameter table: where a value lies in a program image and how it is shown.
struct ParameterDescriptor
{
    juce::String name;
    juce::String shortName;
    juce::String unusedText;
    juce::int16 minimum = 0;
    juce::int16 maximum = 0;
    juce::int16 defaultValue = 0;
    juce::uint16 offset = 0;
    // Number of bytes holding the value, little-endian when more than one.
    juce::uint8 byteCount = 1;
    // Bits from the most significant end of those bytes to the value's highest bit.
    juce::uint8 bitOffset = 0;
    juce::uint8 bitWidth = 8;
    bool isSigned = false;
    // 2 for name characters, 3 for the other rows; informative only.
    int layout = 3;
    ParameterKind kind = ParameterKind::character;
};
} // namespace p40716_data
