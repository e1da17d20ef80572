#include "ui/p40716/mainwindow/WindowPlacement.h"

namespace p40716_ui
{
WindowPlacement WindowPlacement::fromStoredValues(int x, int y, int width, int height)
{
    WindowPlacement placement;
    placement.centred = x < 0 || y < 0;
    placement.bounds = {placement.centred ? 0 : x, placement.centred ? 0 : y,
                        juce::jmax(width, smallestStoredSize), juce::jmax(height, smallestStoredSize)};
    return placement;
}

juce::Rectangle<int> keepWithinVisibleArea(juce::Rectangle<int> bounds,
                                           const juce::Array<juce::Rectangle<int>>& visibleAreas)
{
    if (visibleAreas.isEmpty())
        return bounds;

    auto best = visibleAreas.getFirst();
    auto bestOverlap = -1;
    for (const auto& area : visibleAreas)
    {
        const auto overlap = area.getIntersection(bounds);
        const auto overlapSize = overlap.getWidth() * overlap.getHeight();
        if (overlapSize > bestOverlap)
        {
            best = area;
            bestOverlap = overlapSize;
        }
    }
    return bounds.constrainedWithin(best);
}
} // namespace p40716_ui
