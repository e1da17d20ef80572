/*
 * Supplies the DejaVu Sans lettering font and draws text twice: a translucent black copy shifted
 * down, then the coloured text over it.
 */
#include "Lettering.h"

namespace imagemaker
{
juce::Font letteringFont(float height, bool bold)
{
    return juce::Font("DejaVu Sans", height, bold ? juce::Font::bold : juce::Font::plain);
}

void drawEngravedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                      juce::Justification justification, juce::Colour colour)
{
    // The shadow offset scales with the current font, so callers set the font first; a 150-pixel
    // font gives 7.5 pixels, and small fonts keep 1.
    const auto shadowOffset = juce::jmax(1.0f, g.getCurrentFont().getHeight() / 20.0f);
    g.setColour(juce::Colours::black.withAlpha(0.55f));
    g.drawText(text, area.translated(0.0f, shadowOffset), justification, false);
    g.setColour(colour);
    g.drawText(text, area, justification, false);
}
} // namespace imagemaker
