#pragma once

#include <juce_graphics/juce_graphics.h>

namespace p40716_ui
{
// Where the main window goes at start, from the four stored values.
struct WindowPlacement
{
    static constexpr int minimumWidth = 790;
    static constexpr int minimumHeight = 350;
    static constexpr int maximumWidth = 1000;
    static constexpr int maximumHeight = 1400;
    static constexpr int smallestStoredSize = 100;

    // No stored position (a negative coordinate, as at first start): centred, no size limits.
    bool centred = true;
    // The size, and for a stored position also the place.
    juce::Rectangle<int> bounds;

    static WindowPlacement fromStoredValues(int x, int y, int width, int height);
};

// The bounds moved and, if need be, shrunk into the visible area of the screen that shows
// most of them, so that a position stored on a screen that is gone cannot hide the window.
// With no screen at all the bounds stay as they are.
juce::Rectangle<int> keepWithinVisibleArea(juce::Rectangle<int> bounds,
                                           const juce::Array<juce::Rectangle<int>>& visibleAreas);
} // namespace p40716_ui
