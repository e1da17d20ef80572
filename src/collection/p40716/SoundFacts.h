#pragma once

#include <juce_core/juce_core.h>

namespace p40716_collection
{
// What the collection searches sounds by, read from the sound bytes (16 to 447) of an image:
// the two oscillator waves, the slider assignment and the microtuning (0 to 19 factory
// tunings, 20 to 25 user scales, 26 to 31 user octaves).
struct SoundFacts
{
    int vco1Wave = 0;
    int vco2Wave = 0;
    int slider = 0;
    int tuning = 0;

    // Facts of fewer bytes than a sound read as those of zero bytes.
    static SoundFacts of(const void* soundBytes, size_t size);
};
} // namespace p40716_collection
