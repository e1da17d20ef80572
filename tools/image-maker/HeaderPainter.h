#pragma once

#include <juce_graphics/juce_graphics.h>

// The header's pictures and the button faces; every painter fills the whole image it is given.
namespace imagemaker
{
// A dark badge with the product name: "quarvel" and, in amber, "SOUND LIBRARIAN".
void paintLogo(juce::Graphics& g, juce::Rectangle<float> area);
// The bezel around the program display; its window (the display's black field) stays clear.
void paintDisplayFrame(juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> window);
// A raised graphite key, or pushed in with an amber rim (also the chosen target button).
void paintButtonFace(juce::Graphics& g, juce::Rectangle<float> area, bool pressed);
// The bare brand lettering, also used by the about picture and the icon.
void paintWordmark(juce::Graphics& g, juce::Rectangle<float> area, float nameHeight);
} // namespace imagemaker
