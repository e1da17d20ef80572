/*
 * Converts between the value boxes' numbers and their text. Output is built from fixed
 * two-character names and clamped ranges. Input is read loosely: the first note letter anywhere in
 * the text, a '#' anywhere, every digit as the octave, and whichever of '-' or '+' comes first as
 * the sign.
 */
#include "ui/p40716/tuningeditor/TuningValueText.h"

namespace TuningEditor::ValueText
{
namespace
{
// Each name is two characters, with a space after naturals, so every name has the same width in
// characters.
const char* const noteNames[12] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};

struct NoteLetter
{
    bool found = false;
    int semitone = 0;
    bool takesSharp = false;
};

// The first of the letters C D E F G A B in the text, either case.
NoteLetter findNoteLetter(const juce::String& text)
{
    static const juce::String letters("CDEFGAB");
    static const int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    for (auto character : text)
    {
        const int index = letters.indexOfChar(juce::CharacterFunctions::toUpperCase(character));
        if (index >= 0)
            return {true, semitones[index], index != 2 && index != 6};
    }
    return {};
}

int sharpOf(const NoteLetter& letter, const juce::String& text)
{
    return letter.takesSharp && text.containsChar('#') ? 1 : 0;
}

// Whether the sign appears before any of the other sign.
bool signComesFirst(const juce::String& text, juce::juce_wchar sign, juce::juce_wchar other)
{
    const int signIndex = text.indexOfChar(sign);
    const int otherIndex = text.indexOfChar(other);
    return signIndex >= 0 && (otherIndex < 0 || signIndex < otherIndex);
}

juce::String nameOf(int value)
{
    // Adding 12 before the second modulo maps negatives too: -1 gives 11, "B ".
    return noteNames[((value % 12) + 12) % 12];
}
} // namespace

juce::String numberText(double value)
{
    return juce::String(juce::roundToInt(value));
}

double numberValue(const juce::String& text)
{
    auto trimmed = text.trim();
    while (trimmed.startsWithChar('+'))
        trimmed = trimmed.substring(1).trimStart();
    // "+ 12c" becomes "12c" once the plus and the space are dropped, and reads as 12.
    return trimmed.initialSectionContainingOnly("0123456789.,-").getDoubleValue();
}

juce::String absoluteNoteText(double value)
{
    const int note = juce::jlimit(lowestAbsoluteNote, highestAbsoluteNote, juce::roundToInt(value));
    // Octave numbers start at -1 for notes 0...11: 60 gives 60 / 12 - 1 = 4, "C 4".
    return nameOf(note) + juce::String(note / 12 - 1);
}

juce::String relativeNoteText(double value)
{
    const int note = juce::jlimit(lowestRelativeNote, highestRelativeNote, juce::roundToInt(value));
    const char* prefix = note < 0 ? "-" : (note >= 12 ? "+" : " ");
    return prefix + nameOf(note);
}

int absoluteNoteValue(const juce::String& text)
{
    const auto letter = findNoteLetter(text);
    if (!letter.found)
        return lowestAbsoluteNote;
    // Every digit in the text joins the octave: "C#-1" gives octave -1 and 0 + 1 + 0 * 12 = 1.
    int octave = text.retainCharacters("0123456789").getIntValue();
    if (signComesFirst(text, '-', '+'))
        octave = -octave;
    return juce::jlimit(lowestAbsoluteNote, highestAbsoluteNote,
                        letter.semitone + sharpOf(letter, text) + (octave + 1) * 12);
}

int relativeNoteValue(const juce::String& text)
{
    const auto letter = findNoteLetter(text);
    if (!letter.found)
        return 0;
    int value = letter.semitone + sharpOf(letter, text);
    // Only the sign met first counts: "-C+" is C one octave down, -12.
    if (signComesFirst(text, '-', '+'))
        value -= 12;
    else if (signComesFirst(text, '+', '-'))
        value += 12;
    return juce::jlimit(lowestRelativeNote, highestRelativeNote, value);
}
} // namespace TuningEditor::ValueText
