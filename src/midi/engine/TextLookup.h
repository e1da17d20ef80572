#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// The communication processes publish texts the user reads: the status of each step and the
// notes of a failure. The text table belongs to the layers above, which install their lookup
// once at start, before any exchange runs; the MIDI layer itself knows only the keys.
using TextLookup = juce::String (*)(const juce::String& key);

void installTextLookup(TextLookup lookup);

// The text of the key through the installed lookup; the key itself when none is installed,
// so that a missing installation shows instead of hiding behind empty texts.
juce::String lookUpText(const juce::String& key);
} // namespace midi
