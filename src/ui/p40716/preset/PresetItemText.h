#pragma once

#include <juce_graphics/juce_graphics.h>

namespace p40716_ui
{
// How both kinds of preset tree node write their line: the list font in white, left-justified
// and vertically centred from x 5, shortened with an ellipsis when too long.
void paintPresetItemText(juce::Graphics& g, const juce::String& text, int width, int height);
} // namespace p40716_ui
