#include "HeaderPainter.h"

#include "Lettering.h"
#include "Palette.h"

namespace imagemaker
{
namespace
{
// A graphite plate with a soft vertical gradient, a light top edge and a dark outline.
void paintPlate(juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour top,
                juce::Colour bottom)
{
    g.setGradientFill(juce::ColourGradient(top, r.getX(), r.getY(), bottom, r.getX(), r.getBottom(), false));
    g.fillRoundedRectangle(r, corner);
    g.setGradientFill(juce::ColourGradient(palette::edgeHighlight, r.getX(), r.getY(),
                                           palette::edgeHighlight.withAlpha(0.0f), r.getX(),
                                           r.getY() + r.getHeight() * 0.5f, false));
    g.drawRoundedRectangle(r.reduced(1.5f), corner - 1.5f, 1.5f);
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.drawRoundedRectangle(r.reduced(0.5f), corner, 1.0f);
}
} // namespace

void paintWordmark(juce::Graphics& g, juce::Rectangle<float> area, float nameHeight)
{
    const auto nameFont = letteringFont(nameHeight, true).withExtraKerningFactor(-0.02f);
    const auto subtitleFont = letteringFont(nameHeight * 0.30f, true).withExtraKerningFactor(0.32f);
    const auto gap = nameHeight * 0.08f;
    const auto total = nameFont.getAscent() + gap + subtitleFont.getHeight();
    auto column = area.withSizeKeepingCentre(area.getWidth(), total);

    const auto nameArea = column.removeFromTop(nameFont.getAscent() + nameFont.getDescent() * 0.25f);
    g.setFont(nameFont);
    drawEngravedText(g, "quarvel", nameArea, juce::Justification::centredBottom, palette::lettering);

    column.removeFromTop(gap);
    g.setFont(subtitleFont);
    drawEngravedText(g, "SOUND LIBRARIAN", column, juce::Justification::centredTop, palette::amber);
}

void paintLogo(juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto plate = area.reduced(2.0f);
    paintPlate(g, plate, 14.0f, palette::graphite, palette::graphiteDeep);

    // A thin amber rule on each side of the lettering, like a silk-screened panel badge.
    auto inner = plate.reduced(20.0f, 8.0f);
    paintWordmark(g, inner, 62.0f);
    g.setColour(palette::amber.withAlpha(0.85f));
    const auto ruleY = inner.getCentreY() + 21.0f;
    g.fillRect(juce::Rectangle<float>(inner.getX(), ruleY, 74.0f, 2.0f));
    g.fillRect(juce::Rectangle<float>(inner.getRight() - 74.0f, ruleY, 74.0f, 2.0f));
}

void paintDisplayFrame(juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> window)
{
    juce::Path bezel;
    bezel.addRoundedRectangle(area.reduced(1.0f), 14.0f);
    juce::Path opening;
    opening.addRoundedRectangle(window, 6.0f);
    bezel.setUsingNonZeroWinding(false);
    bezel.addPath(opening);

    g.setGradientFill(juce::ColourGradient(palette::graphiteLight, area.getX(), area.getY(),
                                           palette::graphiteDeep, area.getX(), area.getBottom(), false));
    g.fillPath(bezel);
    g.setColour(juce::Colours::black.withAlpha(0.8f));
    g.drawRoundedRectangle(area.reduced(1.0f), 14.0f, 2.0f);
    g.setColour(palette::edgeHighlight.withAlpha(0.6f));
    g.drawRoundedRectangle(area.reduced(3.0f), 12.0f, 1.0f);

    // The recess around the glass: dark above, catching light below.
    g.setGradientFill(juce::ColourGradient(juce::Colours::black, window.getX(), window.getY(),
                                           palette::edgeHighlight, window.getX(), window.getBottom(), false));
    g.drawRoundedRectangle(window.expanded(2.0f), 8.0f, 3.0f);

    // A faint reflection across the upper half of the glass; the display text goes over it.
    g.setGradientFill(juce::ColourGradient(juce::Colours::white.withAlpha(0.10f), window.getX(),
                                           window.getY(), juce::Colours::white.withAlpha(0.0f), window.getX(),
                                           window.getCentreY(), false));
    g.fillRoundedRectangle(window.withHeight(window.getHeight() * 0.5f), 6.0f);

    // Two small amber marks on the wider right edge show the display is live.
    const auto markX = window.getRight() + (area.getRight() - window.getRight()) * 0.5f - 5.0f;
    for (const auto markY : {window.getCentreY() - 14.0f, window.getCentreY() + 6.0f})
    {
        g.setColour(palette::amber.withAlpha(0.25f));
        g.fillEllipse(markX - 3.0f, markY - 3.0f, 14.0f, 14.0f);
        g.setColour(palette::amber);
        g.fillEllipse(markX, markY, 8.0f, 8.0f);
    }
}

void paintButtonFace(juce::Graphics& g, juce::Rectangle<float> area, bool pressed)
{
    const auto body = area.reduced(2.0f);
    const auto corner = 8.0f;
    // The drop shadow shrinks when the key is pushed in.
    g.setColour(juce::Colours::black.withAlpha(0.5f));
    g.fillRoundedRectangle(body.translated(0.0f, pressed ? 0.5f : 1.5f), corner);

    if (!pressed)
    {
        paintPlate(g, body, corner, palette::graphiteLight, palette::graphiteDark);
        return;
    }
    paintPlate(g, body, corner, palette::graphiteDeep, palette::graphiteDark);

    // Pushed in (or chosen): an amber rim glowing inwards, clear of the caption in the middle.
    const auto rim = body.reduced(2.0f);
    for (int ring = 0; ring < 4; ++ring)
    {
        g.setColour(palette::amber.withAlpha(0.16f - 0.035f * (float)ring));
        g.drawRoundedRectangle(rim.reduced(1.5f * (float)ring), corner - 2.0f - 1.5f * (float)ring, 1.5f);
    }
    g.setColour(palette::amberBright);
    g.drawRoundedRectangle(rim, corner - 2.0f, 2.0f);
}
} // namespace imagemaker
