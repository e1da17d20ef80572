#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// The value of --program: a program number from 1 to 100, as the program list counts.
// Gives the index 0 to 99, or -1 for anything else.
int programIndexOf(const juce::String& text);
} // namespace cli
