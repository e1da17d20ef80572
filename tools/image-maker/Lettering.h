#pragma once

#include <juce_graphics/juce_graphics.h>

namespace imagemaker
{
// The families the pictures are lettered in; DejaVu ships with every Debian desktop.
juce::Font letteringFont(float height, bool bold);

// Draws text with a one-pixel dark shadow below it, as engraved lettering looks on a panel.
void drawEngravedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                      juce::Justification justification, juce::Colour colour);
} // namespace imagemaker
