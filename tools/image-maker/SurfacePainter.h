#pragma once

#include <juce_graphics/juce_graphics.h>

namespace imagemaker
{
// Dark brushed metal: long horizontal grain over a graphite base, the same for every run.
void paintBrushedSurface(juce::Graphics& g, juce::Rectangle<int> area);

// The tuning editor's panel as the editor lays it out at twice its size: the headings above
// the two rows of target buttons, the captions beside the action buttons and the octave
// keyboard in the lower left whose keys the key lights cover.
void paintTuningEditorPanel(juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> keyboard);
} // namespace imagemaker
