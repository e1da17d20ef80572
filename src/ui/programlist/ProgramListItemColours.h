#pragma once

#include <juce_graphics/juce_graphics.h>

// Text of a cell component: white in a selected row, light grey otherwise.
inline juce::Colour programListItemTextColour(bool selected)
{
    return selected ? juce::Colours::white : juce::Colour(0xffd3d3d3);
}
