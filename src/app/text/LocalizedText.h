#pragma once

#include <juce_core/juce_core.h>

// The text of a key in the localized text table, empty when absent. Every text the user
// sees is obtained this way.
juce::String localizedText(const juce::String& key);
