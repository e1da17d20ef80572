/*
 * Builds the text of a Scala scale file and of a keyboard-map file line by line with a small CR LF
 * line collector, and returns it as UTF-8 bytes.
 */
#include "file/p40716/TextScalaFileWriter.h"

#include <cmath>
#include <cstdio>

namespace p40716_file
{
namespace
{
juce::String fixed6(double value)
{
    char text[64];
    // Every pitch and frequency is written with exactly six decimals; for example, 100 becomes
    // 100.000000.
    std::snprintf(text, sizeof(text), "%0.6f", value);
    return text;
}

class Lines
{
public:
    Lines& operator<<(const juce::String& line)
    {
        text << line << "\r\n";
        return *this;
    }

    juce::MemoryBlock bytes() const { return {text.toRawUTF8(), text.getNumBytesAsUTF8()}; }

private:
    juce::String text;
};
} // namespace

juce::MemoryBlock TextScalaFileWriter::scaleText(const juce::String& fileName,
                                                 const std::vector<int>& keyCents, int periodCents)
{
    Lines lines;
    // The header lines are the file-name comment, a blank comment, the description, the degree
    // count (the number of keys) and another blank comment.
    lines << "! " + fileName << "!"
          << " Export quarvel Librarian File" << juce::String((int)keyCents.size()) << "!";
    // Degrees start at key 1 and are relative to key 0. Keys {150, 250, 370} give 100.000000 and
    // 220.000000, and then the period closes the list.
    for (size_t k = 1; k < keyCents.size(); ++k)
        lines << " " + fixed6(keyCents[k] - keyCents[0]);
    // Key 0's absolute cents go into a trailing comment; an empty key list gives an offset of 0.
    lines << " " + fixed6(periodCents) << "! Offset:" + fixed6(keyCents.empty() ? 0 : keyCents[0]);
    return lines.bytes();
}

juce::MemoryBlock TextScalaFileWriter::mapText(const juce::String& fileName, int numKeys, int offsetCents)
{
    const auto offset = offsetCents / 100.0;
    // Splits the offset into whole semitones and a remainder. 250 cents gives 2.5 and whole 2, so
    // reference note 67 is tuned to 440 × 2^(0.5/12) ≈ 452.893 Hz; −250 gives note 71 at about
    // 427.474 Hz.
    const auto whole = (int)offset; // toward zero
    Lines lines;
    lines << "! " + fileName << "! Export quarvel Librarian File"
          << "! Size of map:" << juce::String(numKeys) << "! First MIDI note number to retune:"
          << "0"
          << "! Last MIDI note number to retune:"
          << "127"
          << "! Middle note where scale degree 0 is mapped to:"
          << "60"
          << "! Reference note for which frequency is given:"
          << " " + juce::String(69 - whole)
          << "! Frequency to tune the above note to (floating point e,g 440.0):"
          << " " + fixed6(440.0 * std::pow(2.0, (offset - whole) / 12.0))
          << "! Scale degree to consider as formal octave:" << juce::String(numKeys) << "! Mapping.";
    // Identity mapping: map degree i goes to scale degree i.
    for (int i = 0; i < numKeys; ++i)
        lines << " " + juce::String(i);
    return lines.bytes();
}
} // namespace p40716_file
