#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace p40716_ui
{
// A name typed into the list as the device can show it: every character outside its set
// becomes a space. Nothing when no character was usable (an empty text included).
std::optional<juce::String> filterProgramName(const juce::String& typed);
} // namespace p40716_ui
