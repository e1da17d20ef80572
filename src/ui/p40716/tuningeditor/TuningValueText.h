#pragma once

#include <juce_core/juce_core.h>

// What the tuning editor's value boxes show and how they read typed text: cents as plain
// numbers, notes as names, either absolute (C 4) or relative to an octave (+C#).
namespace TuningEditor::ValueText
{
// Cents: the value rounded, without a plus sign.
juce::String numberText(double value);
// Trimmed, leading plus signs dropped, the leading digits, points, commas and minus signs.
double numberValue(const juce::String& text);

// 0...127: name and octave number, 60 reads "C 4", 0 "C -1", 127 "G 9".
juce::String absoluteNoteText(double value);
// -12...23: a space for 0...11, "-" below, "+" above, then the name: 13 reads "+C#".
juce::String relativeNoteText(double value);

// A letter A...G, "#" for a sharp, the digits for the octave (negative after a "-"); 0 without
// a letter; clamped to 0...127.
int absoluteNoteValue(const juce::String& text);
// A letter A...G, "#" for a sharp, "-" an octave down, "+" an octave up; 0 without a letter;
// clamped to -12...23.
int relativeNoteValue(const juce::String& text);

inline constexpr int lowestAbsoluteNote = 0;
inline constexpr int highestAbsoluteNote = 127;
inline constexpr int lowestRelativeNote = -12;
inline constexpr int highestRelativeNote = 23;
} // namespace TuningEditor::ValueText
