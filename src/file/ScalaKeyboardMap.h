#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace file
{
// A Scala keyboard mapping (".kbm"): which key plays which scale degree, and at what
// reference pitch. A map size of 0 means that no map is in force.
struct ScalaKeyboardMap
{
    static constexpr int maxMapSize = 256;

    int mapSize = 0;
    juce::uint8 firstNote = 0;
    juce::uint8 lastNote = 127;
    juce::uint8 middleNote = 60;
    int referenceNote = 69;
    double referenceFrequency = 440.0;
    int formalOctaveDegree = 12;
    // Semitones added to every mapped pitch, from the reference note and frequency.
    double pitchOffset = 0.0;
    std::array<int, maxMapSize> mapping = identityMapping();
    // The name, with extension, of the file the map came from.
    juce::String fileName;

    bool isInForce() const { return mapSize != 0; }

    // Back to no map at all.
    void reset() { *this = ScalaKeyboardMap(); }

    // All or nothing: false, leaving the map as it was, when the text is malformed, maps a
    // key to "x" (unmapped), or holds more positions than maxMapSize or fewer than it states.
    bool parse(const juce::MemoryBlock& text, const juce::String& sourceFileName);

private:
    static std::array<int, maxMapSize> identityMapping();
};
} // namespace file
