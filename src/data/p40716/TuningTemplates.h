#pragma once

#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

namespace p40716_data
{
// The device's 20 built-in tunings as 128-key scales, named and numbered like scale sets 0 to
// 19: eight octave-repeating temperaments, six key remappings and six irregular tables.
class TuningTemplates
{
public:
    static constexpr int numTemplates = 20;

    static bool isValidIndex(int index) { return index >= 0 && index < numTemplates; }

    // The template's name, empty for an index outside 0 to 19.
    static juce::String getName(int index);

    // The 128 entries; equal temperament for an index outside 0 to 19.
    static const TuneScaleData::Notes& getNotes(int index);

    // The scale's notes take the template's entries; its texts stay. False, changing nothing,
    // for an index outside 0 to 19.
    static bool applyToScale(int index, TuneScaleData& scale);

    // Each key C to B of the octave takes the entry of MIDI key 60 + k, its semitone moved by
    // octaves into -12 to 23 from C. False, changing nothing, for an index outside 0 to 19.
    static bool applyToOctave(int index, TuneOctData& octave);
};
} // namespace p40716_data
