#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace file
{
// The pitches of a Scala scale file (".scl"), in semitones above degree 0. Pitch k - 1 is
// scale degree k; the last one is the period. At most maxPitches are read, and everything
// after reading goes by the number actually read, never by the count the file states.
class ScalaScale
{
public:
    static constexpr int maxPitches = 512;

    // False, leaving the scale as it was, when the text is not a scale: a malformed pitch,
    // fewer pitches than stated, or a pitch that is not a finite number.
    bool parse(const juce::MemoryBlock& text);

    int getNoteCount() const { return (int)pitches.size(); }

    // Degree 0 is 0; degrees 1 to getNoteCount() are the pitches read.
    float getDegree(int degree) const;
    float getPeriod() const { return pitches.empty() ? 0.0f : pitches.back(); }

private:
    std::vector<float> pitches;
};
} // namespace file
