/*
 * Parses a Scala keyboard map's text: seven header numbers, then one scale degree per map
 * position, then the pitch offset from the reference note and frequency. The work is done on a
 * copy, which replaces the map only when every step succeeded.
 */
#include "file/ScalaKeyboardMap.h"

#include "file/ScalaTextCursor.h"

#include <cmath>

namespace file
{
namespace
{
// A decimal number with at most one ".". Other bytes are passed over until a digit was
// read and complete the number after one; "!" skips the rest of its line.
bool readFrequency(ScalaTextCursor& cursor, double& frequency)
{
    double value = 0.0;
    // scale is the weight of the next digit after the dot. "261.6256" gives 261, then adds 0.6,
    // 0.02, 0.005 and 0.0006.
    double scale = 0.1;
    bool hasDigit = false;
    bool hasDot = false;
    for (auto byte = cursor.next(); byte != ScalaTextCursor::endOfText; byte = cursor.next())
    {
        if (byte == ' ')
            continue;
        if (byte == '.')
        {
            if (hasDot)
                return false;
            hasDot = true;
        }
        else if (byte >= '0' && byte <= '9')
        {
            hasDigit = true;
            if (hasDot)
            {
                value += scale * (byte - '0');
                scale /= 10.0;
            }
            else
            {
                value = value * 10.0 + (byte - '0');
            }
        }
        else if (byte == '!')
        {
            cursor.skipRestOfLine(byte);
            if (hasDigit)
                break;
        }
        else if (hasDigit)
        {
            break;
        }
    }
    frequency = value;
    return hasDigit;
}

enum class EntryResult
{
    degree,
    endOfList,
    unmapped
};

EntryResult readMapEntry(ScalaTextCursor& cursor, int& degree)
{
    int value = 0;
    bool hasDigit = false;
    for (auto byte = cursor.next(); byte != ScalaTextCursor::endOfText; byte = cursor.next())
    {
        if (byte == ' ')
            continue;
        if (byte >= '0' && byte <= '9')
        {
            // Capped so that a long run of digits cannot overflow an int.
            value = juce::jmin(value * 10 + (byte - '0'), 1000000);
            hasDigit = true;
            continue;
        }
        if (byte == 'x' || byte == 'X')
        {
            cursor.skipRestOfLine(byte);
            return EntryResult::unmapped;
        }
        if (byte == '!')
            cursor.skipRestOfLine(byte);
        // Any other byte ends a number once digits were read; before that it is skipped.
        if (hasDigit)
            break;
    }
    degree = value;
    return hasDigit ? EntryResult::degree : EntryResult::endOfList;
}
} // namespace

std::array<int, ScalaKeyboardMap::maxMapSize> ScalaKeyboardMap::identityMapping()
{
    std::array<int, maxMapSize> identity{};
    // Keys 0 to 127 map to themselves; higher positions stay 0.
    for (int i = 0; i < 128; ++i)
        identity[(size_t)i] = i;
    return identity;
}

bool ScalaKeyboardMap::parse(const juce::MemoryBlock& text, const juce::String& sourceFileName)
{
    ScalaTextCursor cursor(text);
    ScalaKeyboardMap read = *this;
    int first = 0, last = 0, middle = 0;
    if (!cursor.readWholeNumber(read.mapSize) || !cursor.readWholeNumber(first) ||
        !cursor.readWholeNumber(last) || !cursor.readWholeNumber(middle) ||
        !cursor.readWholeNumber(read.referenceNote, true) ||
        !readFrequency(cursor, read.referenceFrequency) || !cursor.readWholeNumber(read.formalOctaveDegree))
        return false;
    // Only the low byte is kept, so 300 becomes 44.
    read.firstNote = (juce::uint8)(first & 0xFF);
    read.lastNote = (juce::uint8)(last & 0xFF);
    read.middleNote = (juce::uint8)(middle & 0xFF);

    // Every map position must have a place: larger maps are refused rather than cut short.
    if (read.mapSize < 0 || read.mapSize > maxMapSize)
        return false;
    for (int position = 0; position < read.mapSize; ++position)
    {
        // A missing entry (endOfList) or an "x" (unmapped) refuses the whole map. Text after the
        // last position is not read.
        const auto result = readMapEntry(cursor, read.mapping[(size_t)position]);
        if (result != EntryResult::degree)
            return false;
    }

    // Semitones between key 69 at 440 Hz and the reference. For example, reference 60 at 261.6256
    // Hz gives 9 + 12·log2(0.5946) ≈ 9 − 9 = 0.
    read.pitchOffset =
        ((69 - read.referenceNote) + 12.0 * std::log10(read.referenceFrequency / 440.0) / std::log10(2.0));
    // A reference frequency of 0 has no pitch.
    if (!std::isfinite(read.pitchOffset))
        return false;
    read.fileName = sourceFileName;
    *this = read;
    return true;
}
} // namespace file
