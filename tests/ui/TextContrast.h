#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace testsupport
{
// The contrast ratio of two colours by the WCAG 2 formula: (L1 + 0.05) / (L2 + 0.05) with the
// relative luminances of the lighter and the darker colour; 1 for equal colours, 21 at most.
double contrastRatio(juce::Colour first, juce::Colour second);

// One text as drawn in a window: where, which text, and the contrast of its ink against what is
// drawn behind it (1 when no ink shows at all).
struct MeasuredText
{
    juce::String where;
    juce::String text;
    juce::Rectangle<int> area;
    double contrast = 1.0;
};

// Finds every text shown in the component tree under root and measures it in root's own
// rendering, as the screen shows it. Texts of labels (also those of combo boxes and slider text
// boxes), text editors, buttons, group boxes, table headers and menu bar titles are rendered with
// and without their text: the ink is what differs and the background is what shows without it.
// Texts that components paint themselves (list rows, tree items, the program name display) are
// measured against the colour that fills most of their area. Carets are left out.
std::vector<MeasuredText> measureTexts(juce::Component& root);
} // namespace testsupport
