/*
 * Lays out one octave of keys inside a rectangle and paints it. keyRectangle holds all the
 * geometry: white keys split the width into seven equal slots, black keys sit at fixed fractions
 * of the width, and keyShape, draw and drawLight all build on it. draw paints the keyboard itself,
 * while drawLight adds an amber highlight on a single key and restores the graphics state
 * afterwards.
 */
#include "OctaveKeyboard.h"

#include "Palette.h"

namespace imagemaker
{
namespace
{
// The black keys' centres as parts of the octave's width, and their width and length.
constexpr float blackCentres[] = {0.129f, 0.302f, 0.556f, 0.713f, 0.871f};
// At a width of 900 pixels a black key is 80.1 pixels wide and 60% of the height long.
constexpr float blackWidth = 0.089f;
constexpr float blackLength = 0.60f;

// Maps keys 1, 3, 6 and 8 to slots 0 to 3 of blackCentres. Its callers pass only black keys, so
// key 10 is the one that falls through to slot 4.
int blackIndex(int key)
{
    switch (key)
    {
    case 1:
        return 0;
    case 3:
        return 1;
    case 6:
        return 2;
    case 8:
        return 3;
    default:
        return 4;
    }
}
} // namespace

bool OctaveKeyboard::isBlack(int key)
{
    return key == 1 || key == 3 || key == 6 || key == 8 || key == 10;
}

int OctaveKeyboard::whiteIndex(int key) const
{
    // Gives the slot of the white key at or just below each key; only white keys reach it, so E
    // (4) gives slot 2.
    static constexpr int whites[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    return whites[key];
}

juce::Rectangle<float> OctaveKeyboard::keyRectangle(int key) const
{
    // At width 900 a white key is 128.57 wide, so E starts at x+257.1 and spans the full height.
    if (!isBlack(key))
        return {bounds.getX() + whiteWidth() * (float)whiteIndex(key), bounds.getY(), whiteWidth(),
                bounds.getHeight()};

    const auto width = bounds.getWidth() * blackWidth;
    // Key 6 centres at 0.556 × 900 = 500.4, which puts its left edge at 460.35.
    const auto centre = bounds.getX() + bounds.getWidth() * blackCentres[blackIndex(key)];
    return {centre - width / 2.0f, bounds.getY(), width, bounds.getHeight() * blackLength};
}

juce::Path OctaveKeyboard::keyShape(int key) const
{
    juce::Path shape;
    const auto r = keyRectangle(key);
    const auto corner = r.getWidth() * 0.08f;
    // The four flags round only the bottom corners, which form the front of the key.
    shape.addRoundedRectangle(r.getX(), r.getY(), r.getWidth(), r.getHeight(), corner, corner, false, false,
                              true, true);
    return shape;
}

void OctaveKeyboard::draw(juce::Graphics& g, int lastKey) const
{
    // unit is 1/60 of a white key: 2.14 pixels at width 900 and 0.1 at width 42, which is why the
    // strokes use at least one pixel.
    const auto unit = whiteWidth() / 60.0f;
    // White keys are painted in a first pass so the black keys of the second pass lie over them.
    // With lastKey 7 this draws whites 0, 2, 4, 5 and 7 and blacks 1, 3 and 6.
    for (int key = 0; key <= lastKey; ++key)
    {
        if (isBlack(key))
            continue;
        const auto r = keyRectangle(key).reduced(unit * 0.8f, 0.0f);
        juce::Path shape;
        shape.addRoundedRectangle(r.getX(), r.getY(), r.getWidth(), r.getHeight(), unit * 4.0f, unit * 4.0f,
                                  false, false, true, true);
        g.setGradientFill(juce::ColourGradient(palette::ivoryShade, r.getX(), r.getY(), palette::ivory,
                                               r.getX(), r.getY() + r.getHeight() * 0.35f, false));
        g.fillPath(shape);
        // A darker lip at the front edge, as on a real key.
        g.setColour(palette::ivoryShade.darker(0.15f));
        g.fillRect(r.withTop(r.getBottom() - unit * 5.0f).reduced(unit * 2.0f, 0.0f).withHeight(unit * 2.0f));
        g.setColour(juce::Colours::black.withAlpha(0.35f));
        g.strokePath(shape, juce::PathStrokeType(juce::jmax(1.0f, unit)));
    }
    for (int key = 0; key <= lastKey; ++key)
    {
        if (!isBlack(key))
            continue;
        const auto r = keyRectangle(key);
        juce::Path shape;
        shape.addRoundedRectangle(r.getX(), r.getY(), r.getWidth(), r.getHeight(), unit * 3.0f, unit * 3.0f,
                                  false, false, true, true);
        g.setColour(juce::Colours::black.withAlpha(0.45f));
        // The shadow is the same shape shifted 2 units down and to the right.
        g.fillPath(shape, juce::AffineTransform::translation(unit * 2.0f, unit * 2.0f));
        g.setGradientFill(juce::ColourGradient(palette::ebony, r.getX(), r.getY(), palette::graphiteLight,
                                               r.getX(), r.getBottom(), false));
        g.fillPath(shape);
        // The polished top face, shorter than the key, lit from above.
        const auto face = r.reduced(r.getWidth() * 0.14f, 0.0f).withTrimmedBottom(r.getHeight() * 0.1f);
        g.setGradientFill(juce::ColourGradient(palette::graphite, face.getX(), face.getY(), palette::ebony,
                                               face.getX(), face.getBottom(), false));
        g.fillRoundedRectangle(face, unit * 2.0f);
    }
}

void OctaveKeyboard::drawLight(juce::Graphics& g, int key) const
{
    // The saved state restores the clip on return, so the exclusions affect only this light. For E
    // (4) the loop checks keys 3 to 5 and excludes only 3; for C (0) it checks 0 and 1. The
    // integer container rounds each black key outward to whole pixels.
    juce::Graphics::ScopedSaveState state(g);
    // A white key's light stops where the black keys next to it begin.
    if (!isBlack(key))
        for (int neighbour = juce::jmax(0, key - 1); neighbour <= juce::jmin(11, key + 1); ++neighbour)
            if (isBlack(neighbour))
                g.excludeClipRegion(keyRectangle(neighbour).getSmallestIntegerContainer());

    const auto shape = keyShape(key);
    const auto r = keyRectangle(key);
    // A lit black key starts from the deeper amber at its top; both kinds end in bright amber at
    // 0.78 alpha.
    const auto top = isBlack(key) ? palette::amberDeep : palette::amber;
    g.setGradientFill(juce::ColourGradient(top.withAlpha(0.30f), r.getX(), r.getY(),
                                           palette::amberBright.withAlpha(0.78f), r.getX(), r.getBottom(),
                                           false));
    g.fillPath(shape);
    g.setColour(palette::amberBright.withAlpha(0.9f));
    // The outline is a fortieth of a white key wide, and never less than one pixel.
    g.strokePath(shape, juce::PathStrokeType(juce::jmax(1.0f, whiteWidth() / 40.0f)));
}
} // namespace imagemaker
