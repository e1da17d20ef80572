/*
 * Draws the program list's scroll bars and table header on top of the framework's V2 look. Scroll
 * buttons are filled and outlined triangles, built by a local helper from the button size and the
 * framework's direction number. The bar is a rounded slot shaded by two gradients, with a rounded
 * thumb inside it that gets an extra highlight on its far half. The header is a flat fill, with
 * each column name in white.
 */
#include "ui/p40716/lookandfeel/ProgramListLookAndFeel.h"

namespace p40716_ui
{
namespace
{
// The points are fractions of the button size, so the triangle scales with the button. Direction 0
// is up, 1 right, 2 down, and any other value left. For a 20×20 up button the points are (10, 4),
// (2, 14) and (18, 14).
juce::Path scrollButtonTriangle(float w, float h, int direction)
{
    juce::Path triangle;
    switch (direction)
    {
    case 0: // up
        triangle.addTriangle(w * 0.5f, h * 0.2f, w * 0.1f, h * 0.7f, w * 0.9f, h * 0.7f);
        break;
    case 1: // right
        triangle.addTriangle(w * 0.8f, h * 0.5f, w * 0.3f, h * 0.1f, w * 0.3f, h * 0.9f);
        break;
    case 2: // down
        triangle.addTriangle(w * 0.5f, h * 0.8f, w * 0.1f, h * 0.3f, w * 0.9f, h * 0.3f);
        break;
    default: // left
        triangle.addTriangle(w * 0.2f, h * 0.5f, w * 0.7f, h * 0.1f, w * 0.7f, h * 0.9f);
        break;
    }
    return triangle;
}
} // namespace

void ProgramListLookAndFeel::drawScrollbarButton(juce::Graphics& g, juce::ScrollBar&, int width, int height,
                                                 int buttonDirection, bool, bool, bool isButtonDown)
{
    const auto triangle = scrollButtonTriangle((float)width, (float)height, buttonDirection);
    const juce::Colour fill(scrollbarButtonColour);
    // contrasting(0.2f) shifts the fill toward whichever of black or white contrasts with it,
    // which marks the pressed button.
    g.setColour(isButtonDown ? fill.contrasting(0.2f) : fill);
    g.fillPath(triangle);
    g.setColour(juce::Colour(scrollbarButtonOutlineColour));
    // A thin stroke separates the triangle from the dark bar behind it.
    g.strokePath(triangle, juce::PathStrokeType(0.5f));
}

void ProgramListLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width,
                                           int height, bool isScrollbarVertical, int thumbStartPosition,
                                           int thumbSize, bool, bool)
{
    g.fillAll(juce::Colour(scrollbarBackgroundColour));

    // A rounded slot along the bar, and the thumb a pixel inside it.
    const auto slotIndent = juce::jmin(width, height) > 15 ? 1.0f : 0.0f;
    // The thumb sits one pixel inside the slot. A bar 16 pixels across has the slot inset by 1 and
    // the thumb by 2 on each side. A bar 15 or fewer across has 0 and 1.
    const auto thumbIndent = slotIndent + 1.0f;
    juce::Rectangle<float> slot((float)x, (float)y, (float)width, (float)height);
    slot = slot.reduced(slotIndent);
    juce::Rectangle<float> thumb;
    // The gradients run across the bar, so the start and end points differ only in the cross
    // direction set below.
    juce::Point<float> shadeStart((float)x, (float)y), shadeEnd;
    juce::Point<float> highlightStart, highlightEnd;
    if (isScrollbarVertical)
    {
        // With thumbStartPosition 40, thumbSize 30 and indent 2, the thumb covers y 42 to 68.
        thumb = {(float)x + thumbIndent, (float)thumbStartPosition + thumbIndent,
                 (float)width - thumbIndent * 2.0f, (float)thumbSize - thumbIndent * 2.0f};
        shadeEnd = {(float)x + (float)width * 0.7f, (float)y};
        highlightStart = {(float)x + (float)width * 0.6f, (float)y};
        highlightEnd = {(float)(x + width), (float)y};
    }
    else
    {
        thumb = {(float)thumbStartPosition + thumbIndent, (float)y + thumbIndent,
                 (float)thumbSize - thumbIndent * 2.0f, (float)height - thumbIndent * 2.0f};
        shadeEnd = {(float)x, (float)y + (float)height * 0.7f};
        highlightStart = {(float)x, (float)y + (float)height * 0.6f};
        highlightEnd = {(float)x, (float)(y + height)};
    }
    // Corner radius is half the cross size, which makes round ends: a 16-wide bar has a 14-wide
    // slot with radius 7.
    const auto across = [isScrollbarVertical](juce::Rectangle<float> r)
    { return (isScrollbarVertical ? r.getWidth() : r.getHeight()) * 0.5f; };

    juce::Path slotPath;
    slotPath.addRoundedRectangle(slot, across(slot));
    juce::Path thumbPath;
    // With no thumb the path stays empty, so the thumb fills and the outline below draw nothing.
    if (thumbSize > 0)
        thumbPath.addRoundedRectangle(thumb, across(thumb));

    const juce::Colour thumbColour(scrollbarThumbColour);
    // The slot uses the thumb colour under two overlays of different strength, shading across the
    // first 70% of the bar. A second gradient then darkens from 60% to the far edge.
    g.setGradientFill(juce::ColourGradient(thumbColour.overlaidWith(juce::Colour(0x44000000)), shadeStart,
                                           thumbColour.overlaidWith(juce::Colour(0x19000000)), shadeEnd,
                                           false));
    g.fillPath(slotPath);
    g.setGradientFill(juce::ColourGradient(juce::Colours::transparentBlack, highlightStart,
                                           juce::Colour(0x19000000), highlightEnd, false));
    g.fillPath(slotPath);

    g.setColour(thumbColour);
    g.fillPath(thumbPath);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x10000000), highlightStart,
                                           juce::Colours::transparentBlack, highlightEnd, false));
    {
        // The clip limits the thumb's highlight to the bar's far half. The saved state is restored
        // at the brace, so the outline below is stroked around the whole thumb.
        juce::Graphics::ScopedSaveState state(g);
        if (isScrollbarVertical)
            g.reduceClipRegion(x + width / 2, y, width, height);
        else
            g.reduceClipRegion(x, y + height / 2, width, height);
        g.fillPath(thumbPath);
    }
    g.setColour(juce::Colour(0x4c000000));
    g.strokePath(thumbPath, juce::PathStrokeType(0.4f));
}

void ProgramListLookAndFeel::drawTableHeaderBackground(juce::Graphics& g, juce::TableHeaderComponent&)
{
    g.fillAll(juce::Colour(headerColour));
}

void ProgramListLookAndFeel::drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent&,
                                                   const juce::String& columnName, int, int width, int height,
                                                   bool, bool, int)
{
    // The list is never sorted, so no sort arrow.
    g.setColour(juce::Colours::white);
    // The bold font is half the header's height, for example 14 on a 28-pixel header.
    g.setFont(juce::Font((float)height * 0.5f, juce::Font::bold));
    // The name is inset 4 pixels on each side, kept to one line, and squeezed to 70% width before
    // it is cut short.
    g.drawFittedText(columnName, 4, 0, width - 8, height, juce::Justification::centredLeft, 1, 0.7f);
}
} // namespace p40716_ui
