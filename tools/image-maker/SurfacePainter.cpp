#include "SurfacePainter.h"

#include "Lettering.h"
#include "OctaveKeyboard.h"
#include "Palette.h"

namespace imagemaker
{
namespace
{
// A heading: lettering followed by a thin amber rule to the panel's right edge.
void paintHeading(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> row, float right)
{
    const auto font = letteringFont(row.getHeight() * 0.62f, true).withExtraKerningFactor(0.18f);
    g.setFont(font);
    drawEngravedText(g, text, row, juce::Justification::centredLeft, palette::lettering);
    const auto ruleStart = row.getX() + font.getStringWidthFloat(text) + 20.0f;
    g.setGradientFill(juce::ColourGradient(palette::amber, ruleStart, 0.0f, palette::amber.withAlpha(0.0f),
                                           right, 0.0f, false));
    g.fillRect(juce::Rectangle<float>(ruleStart, row.getCentreY() - 1.0f, right - ruleStart, 2.0f));
}

void paintCaption(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> row)
{
    g.setFont(letteringFont(row.getHeight() * 0.7f, true).withExtraKerningFactor(0.2f));
    drawEngravedText(g, text, row, juce::Justification::centredLeft, palette::letteringDim);
}
} // namespace

void paintBrushedSurface(juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3a3d42), 0.0f, (float)area.getY(),
                                           juce::Colour(0xff2b2d31), 0.0f, (float)area.getBottom(), false));
    g.fillRect(area);

    juce::Random random(40716);
    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        // Every row carries a few long streaks, some lighter and some darker than the base.
        for (int streak = 0; streak < 14; ++streak)
        {
            const auto length = 80.0f + random.nextFloat() * 900.0f;
            const auto x = (float)area.getX() + random.nextFloat() * (float)area.getWidth() - length * 0.5f;
            const auto lighter = random.nextBool();
            const auto alpha = 0.02f + random.nextFloat() * 0.05f;
            g.setColour((lighter ? juce::Colours::white : juce::Colours::black).withAlpha(alpha));
            g.fillRect(juce::Rectangle<float>(x, (float)y, length, 1.0f));
        }
    }

    // A soft sheen across the middle, as light falls on a brushed plate.
    auto sheen = juce::ColourGradient(juce::Colours::white.withAlpha(0.0f), (float)area.getX(),
                                      (float)area.getY(), juce::Colours::white.withAlpha(0.0f),
                                      (float)area.getX() + 900.0f, (float)area.getBottom(), false);
    sheen.addColour(0.45, juce::Colours::white.withAlpha(0.05f));
    g.setGradientFill(sheen);
    g.fillRect(area);
}

void paintTuningEditorPanel(juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> keyboard)
{
    const auto corner = 18.0f;
    g.setGradientFill(juce::ColourGradient(palette::graphite.withAlpha(0.96f), area.getX(), area.getY(),
                                           palette::graphiteDeep.withAlpha(0.96f), area.getX(),
                                           area.getBottom(), false));
    g.fillRoundedRectangle(area, corner);
    g.setColour(juce::Colours::black.withAlpha(0.8f));
    g.drawRoundedRectangle(area.reduced(1.0f), corner, 2.0f);
    g.setGradientFill(juce::ColourGradient(palette::edgeHighlight, area.getX(), area.getY(),
                                           palette::edgeHighlight.withAlpha(0.0f), area.getX(),
                                           area.getY() + 200.0f, false));
    g.drawRoundedRectangle(area.reduced(3.0f), corner - 2.0f, 1.5f);

    // Headings sit above the button rows (scale buttons at 80, octave buttons at 208).
    const auto right = area.getRight() - 24.0f;
    paintHeading(g, "USER SCALE", {area.getX() + 22.0f, area.getY() + 30.0f, 400.0f, 42.0f}, right);
    paintHeading(g, "USER OCTAVE", {area.getX() + 22.0f, area.getY() + 158.0f, 400.0f, 42.0f}, right);

    // Captions over the action buttons of the right column (RECEIVE at 326, INITIALIZE at 572).
    const auto column = keyboard.getRight() + 32.0f;
    paintCaption(g, "DEVICE", {column, area.getY() + 294.0f, 160.0f, 26.0f});
    paintCaption(g, "TUNING", {column, area.getY() + 540.0f, 160.0f, 26.0f});

    // The key bed: a dark well with a felt strip, then the keys.
    g.setColour(palette::graphiteDeep);
    g.fillRect(keyboard.withTrimmedTop(-10.0f));
    g.setColour(juce::Colour(0xff5a1a10));
    g.fillRect(keyboard.withY(keyboard.getY() - 6.0f).withHeight(5.0f));
    OctaveKeyboard(keyboard).draw(g);
}
} // namespace imagemaker
