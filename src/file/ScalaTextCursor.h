#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// Reads the text of a Scala file byte by byte as the Scala readers expect it: a 0 byte or
// the end of the data ends the text, and bytes 0x80-0xFF are passed over everywhere.
class ScalaTextCursor
{
public:
    static constexpr int endOfText = -1;

    explicit ScalaTextCursor(const juce::MemoryBlock& text);

    // The next byte, or endOfText.
    int next();

    // Continues after the next line end (LF, CR or CR LF). When the byte that led here is
    // itself a line end, nothing further is skipped.
    void skipRestOfLine(int byteThatLedHere);

    // A whole number: spaces are passed over, digits accumulate, and any other byte skips
    // the rest of its line and completes the number once it has a digit. With allowMinus a
    // "-" anywhere before completion makes it negative. False when the text ends first
    // without a digit. Large values saturate instead of overflowing.
    bool readWholeNumber(int& value, bool allowMinus = false);

private:
    const juce::uint8* bytes;
    size_t size;
    size_t position = 0;
};
} // namespace file
