#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace p40716_data
{
// The characters a user may give a program name: the ones the device shows. Each is one
// byte in the record, so a name of them is never cut inside a character.
const juce::String& programNameCharacters();

// A typed name as the device can show it: every character outside its set becomes a space.
// Nothing when no character was usable (an empty text included).
std::optional<juce::String> filterProgramName(const juce::String& typed);

// The name as the record stores it: filtered as above (nothing usable gives blanks) and cut
// to the record's 12 characters.
juce::String storableProgramName(const juce::String& typed);
} // namespace p40716_data
