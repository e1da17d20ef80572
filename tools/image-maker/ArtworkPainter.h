#pragma once

#include <juce_graphics/juce_graphics.h>

namespace imagemaker
{
// The application icon on a square of any size: a graphite tile with an amber wave over keys.
void paintApplicationIcon(juce::Graphics& g, float size);
// The about box's picture; its lowest strip stays calm for the version and copyright lines.
void paintAboutPicture(juce::Graphics& g, juce::Rectangle<float> area);
} // namespace imagemaker
