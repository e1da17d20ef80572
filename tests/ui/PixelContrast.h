#pragma once

#include <juce_graphics/juce_graphics.h>

namespace testsupport
{
// The WCAG 2 contrast ratio of two colours, taken as opaque: 1 for equal luminance, 21 for
// black on white.
double contrastRatio(juce::Colour first, juce::Colour second);
} // namespace testsupport
