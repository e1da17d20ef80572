#pragma once

#include "collection/p40716/CollectionQuestions.h"

namespace p40716_ui
{
// The name a sound was last seen under, as the collection's lists show it.
inline juce::String lastNameOf(const p40716_collection::SoundView& sound)
{
    return sound.names.isEmpty() ? juce::String() : sound.names[sound.names.size() - 1];
}
} // namespace p40716_ui
