#pragma once

#include <juce_graphics/juce_graphics.h>

namespace p40716_ui
{
// Where the main window goes at start, from the four stored values.
struct WindowPlacement
{
    // No practical limit: the window grows with the screen, maximised included. Its smallest
    // size is the first-start size of its content.
    static constexpr int maximumWidth = 16384;
    static constexpr int maximumHeight = 16384;
    static constexpr int smallestStoredSize = 100;

    // No stored position (a negative coordinate, as at first start): centred.
    bool centred = true;
    // The size, and for a stored position also the place.
    juce::Rectangle<int> bounds;

    static WindowPlacement fromStoredValues(int x, int y, int width, int height);

    // The size at first start, when nothing is stored: about two thirds of the screen's
    // visible area each way, never smaller than the content needs.
    static juce::Rectangle<int> firstStartSize(juce::Rectangle<int> screenArea,
                                               juce::Rectangle<int> preferred);
};

// The bounds moved and, if need be, shrunk into the visible area of the screen that shows
// most of them, so that a position stored on a screen that is gone cannot hide the window.
// With no screen at all the bounds stay as they are.
juce::Rectangle<int> keepWithinVisibleArea(juce::Rectangle<int> bounds,
                                           const juce::Array<juce::Rectangle<int>>& visibleAreas);

// Where a window of the given size first goes beside another window, so that it covers none
// of it: to its right when the screen has room, else to its left, else against the right edge
// of the screen; top edges level, and always within the screen area.
juce::Rectangle<int> besideWindow(juce::Rectangle<int> neighbour, int width, int height,
                                  juce::Rectangle<int> screenArea);
} // namespace p40716_ui
