/*
 * Helpers that turn stored preference values into window bounds, pick a size for the first start,
 * and keep a window on a visible display or place it beside another window.
 */
#include "ui/p40716/mainwindow/WindowPlacement.h"

namespace p40716_ui
{
WindowPlacement WindowPlacement::fromStoredValues(int x, int y, int width, int height)
{
    WindowPlacement placement;
    // A negative stored x or y means no position was stored. The window is then centred, and its
    // origin is set to zero here.
    placement.centred = x < 0 || y < 0;
    placement.bounds = {placement.centred ? 0 : x, placement.centred ? 0 : y,
                        juce::jmax(width, smallestStoredSize), juce::jmax(height, smallestStoredSize)};
    return placement;
}

juce::Rectangle<int> WindowPlacement::firstStartSize(juce::Rectangle<int> screenArea,
                                                     juce::Rectangle<int> preferred)
{
    // With no usable screen area, the preferred size is used as it is.
    if (screenArea.isEmpty())
        return preferred.withZeroOrigin();
    // On a screen smaller than the content the content wins: the window never cuts it.
    return {juce::jmax(preferred.getWidth(), screenArea.getWidth() * 2 / 3),
            juce::jmax(preferred.getHeight(), screenArea.getHeight() * 2 / 3)};
}

juce::Rectangle<int> keepWithinVisibleArea(juce::Rectangle<int> bounds,
                                           const juce::Array<juce::Rectangle<int>>& visibleAreas)
{
    if (visibleAreas.isEmpty())
        return bounds;

    auto best = visibleAreas.getFirst();
    // Starting at -1 lets the first area win even when it overlaps by 0 pixels, so a window lying
    // off every display lands on the first one. On equal overlaps the earlier area is kept.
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

juce::Rectangle<int> besideWindow(juce::Rectangle<int> neighbour, int width, int height,
                                  juce::Rectangle<int> screenArea)
{
    constexpr int gap = 12;
    // Example: a neighbour spanning x 100 to 900, a width of 400 and a screen 1280 wide. Placing
    // it at 912 would run past the right edge; 100 - 12 - 400 = -312 would run past the left edge;
    // so it ends flush right at 880, over the neighbour.
    juce::Rectangle<int> bounds(neighbour.getRight() + gap, neighbour.getY(), width, height);
    if (bounds.getRight() > screenArea.getRight())
        bounds.setX(neighbour.getX() - gap - width);
    if (bounds.getX() < screenArea.getX())
        bounds.setX(screenArea.getRight() - width);
    // The final clamp also shrinks a window that is larger than the screen area.
    return bounds.constrainedWithin(screenArea);
}
} // namespace p40716_ui
