/*
 * Paints the application icon and the about picture from shared pieces: a sampled sine or sawtooth
 * path, a glow made of stacked translucent strokes, the octave keyboard and the wordmark. Each
 * painter works only inside the coordinates it is given and layers fills back to front, so later
 * calls cover earlier ones. The icon scales every measure with its size, while the about picture
 * places its parts at fixed pixel offsets from its area.
 */
#include "ArtworkPainter.h"

#include "HeaderPainter.h"
#include "OctaveKeyboard.h"
#include "Palette.h"

#include <cmath>

namespace imagemaker
{
namespace
{
// A wave over the area: periods of a sine, or of a falling sawtooth.
juce::Path wave(juce::Rectangle<float> r, float periods, bool sawtooth)
{
    juce::Path path;
    // The wave always has 600 straight segments, however many periods it has; with 3 periods that
    // is 200 segments per cycle.
    const int steps = 600;
    for (int i = 0; i <= steps; ++i)
    {
        const auto t = (float)i / (float)steps;
        // phase runs from 0 to 1 within each period. With periods 1.5, t = 0.5 gives phase 0.75
        // and a sine of -1, and because value is subtracted from the centre that point lands on
        // the bottom edge; the sawtooth drops from +1 to -1 across each period.
        const auto phase = std::fmod(t * periods, 1.0f);
        const auto value =
            sawtooth ? 1.0f - 2.0f * phase : std::sin(phase * juce::MathConstants<float>::twoPi);
        const juce::Point<float> point(r.getX() + t * r.getWidth(),
                                       r.getCentreY() - value * r.getHeight() * 0.5f);
        if (i == 0)
            path.startNewSubPath(point);
        else
            path.lineTo(point);
    }
    return path;
}

void paintGlowingStroke(juce::Graphics& g, const juce::Path& path, float thickness)
{
    // Ten halos, from 5.5 down to 1.45 times the thickness, each at alpha 0.035. They overlap, so
    // the middle gathers all ten layers and the outer rim only one, which makes the glow fade
    // outward.
    for (int ring = 10; ring > 0; --ring)
    {
        g.setColour(palette::amber.withAlpha(0.035f));
        g.strokePath(path, juce::PathStrokeType(thickness * (1.0f + (float)ring * 0.45f),
                                                juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
    // The solid core is drawn last so that no halo tints it.
    g.setColour(palette::amberBright);
    g.strokePath(
        path, juce::PathStrokeType(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

void paintApplicationIcon(juce::Graphics& g, float size)
{
    // At 512 pixels the tile is inset 20.48 on each side with a corner of 97.28, and its shadow
    // sits 6.144 pixels lower.
    const auto tile = juce::Rectangle<float>(size, size).reduced(size * 0.04f);
    const auto corner = size * 0.19f;
    g.setColour(juce::Colours::black.withAlpha(0.35f));
    g.fillRoundedRectangle(tile.translated(0.0f, size * 0.012f), corner);
    g.setGradientFill(juce::ColourGradient(palette::graphiteLight, tile.getX(), tile.getY(),
                                           palette::graphiteDeep, tile.getX(), tile.getBottom(), false));
    g.fillRoundedRectangle(tile, corner);
    g.setColour(palette::edgeHighlight.withAlpha(0.7f));
    // The outline never gets thinner than half a pixel; at 16 pixels size*0.006 would be only
    // 0.096.
    g.drawRoundedRectangle(tile.reduced(size * 0.006f), corner, juce::jmax(0.5f, size * 0.006f));

    // The keys run from 60% down the tile to 11% of size above its bottom edge, and are inset 12%
    // of size at each side.
    const auto keys = tile.reduced(size * 0.12f, 0.0f)
                          .withTop(tile.getY() + tile.getHeight() * 0.60f)
                          .withTrimmedBottom(size * 0.11f);
    OctaveKeyboard(keys).draw(g);

    const auto waveArea =
        tile.reduced(size * 0.15f, 0.0f).withTop(tile.getY() + size * 0.16f).withHeight(size * 0.30f);
    // The sine has 1.5 periods, and its stroke is at least 1.2 pixels, so at 16 pixels it stays
    // 1.2 rather than 0.56.
    paintGlowingStroke(g, wave(waveArea, 1.5f, false), juce::jmax(1.2f, size * 0.035f));
}

void paintAboutPicture(juce::Graphics& g, juce::Rectangle<float> area)
{
    // A radial fill (last argument true) centred 30% down the area, reaching graphiteDeep at the
    // bottom-left corner.
    g.setGradientFill(juce::ColourGradient(palette::graphite, area.getCentreX(),
                                           area.getY() + area.getHeight() * 0.3f, palette::graphiteDeep,
                                           area.getX(), area.getBottom(), true));
    g.fillRect(area);

    // Faint grid lines, like the scale printed on an oscilloscope's glass.
    g.setColour(juce::Colours::white.withAlpha(0.035f));
    // Vertical lines fall every 100 pixels from x+50 and horizontal ones from y+40, and all of
    // them stop 110 pixels above the bottom, clear of the 90-pixel strip.
    for (float x = area.getX() + 50.0f; x < area.getRight(); x += 100.0f)
        g.fillRect(juce::Rectangle<float>(x, area.getY(), 1.5f, area.getHeight() - 110.0f));
    for (float y = area.getY() + 40.0f; y < area.getBottom() - 110.0f; y += 100.0f)
        g.fillRect(juce::Rectangle<float>(area.getX(), y, area.getWidth(), 1.5f));

    // The two characters of the oscillators: a faint sawtooth behind a glowing sine.
    const auto waveArea = area.reduced(90.0f, 0.0f).withY(area.getY() + 70.0f).withHeight(170.0f);
    g.setColour(palette::amber.withAlpha(0.22f));
    // The sawtooth uses the same area and period count as the sine, so the two line up.
    g.strokePath(wave(waveArea, 3.0f, true), juce::PathStrokeType(3.0f));
    paintGlowingStroke(g, wave(waveArea, 3.0f, false), 6.0f);

    paintWordmark(g, area.withY(area.getY() + 270.0f).withHeight(210.0f), 150.0f);

    const auto keys =
        juce::Rectangle<float>(area.getCentreX() - 210.0f, area.getY() + 500.0f, 420.0f, 170.0f);
    g.setColour(palette::graphiteDeep);
    g.fillRoundedRectangle(keys.expanded(14.0f), 10.0f);
    OctaveKeyboard(keys).draw(g);
    // Key 4 is E, a white key, so drawLight clips out black key 3 beside it.
    OctaveKeyboard(keys).drawLight(g, 4);

    // The strip for the version and copyright lines.
    const auto strip = area.withTop(area.getBottom() - 90.0f);
    g.setColour(juce::Colours::black.withAlpha(0.45f));
    g.fillRect(strip);
    g.setColour(palette::amber.withAlpha(0.8f));
    // A 2-pixel amber rule runs along the strip's top edge.
    g.fillRect(strip.withHeight(2.0f));
}
} // namespace imagemaker
