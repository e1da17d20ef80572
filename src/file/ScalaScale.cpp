/*
 * Parses a Scala scale's text: it skips the description line, reads the stated pitch count and
 * clamps it to maxPitches, then reads each pitch as cents or as a ratio and turns it into
 * semitones. The pitches replace the stored ones only when all of them were read.
 */
#include "file/ScalaScale.h"

#include "file/ScalaTextCursor.h"

#include <cmath>

namespace file
{
namespace
{
// The line that does not start with "!" is the description; it is passed over.
bool skipDescription(ScalaTextCursor& cursor)
{
    for (auto byte = cursor.next(); byte != ScalaTextCursor::endOfText; byte = cursor.next())
    {
        cursor.skipRestOfLine(byte);
        if (byte != '!')
            return true;
    }
    return false;
}

struct PitchToken
{
    bool hasDigits = false;
    bool negative = false;
    bool hasDot = false;
    bool hasSlash = false;
    double numerator = 0.0;
    double decimal = 0.0;
    double decimalScale = 0.1;
    double denominator = 0.0;

    // Cents with a dot, a ratio otherwise; a whole number n is the ratio n/1.
    double semitones() const
    {
        double value;
        if (hasSlash)
            value = 12.0 * std::log(numerator / (denominator == 0.0 ? 1.0 : denominator)) / std::log(2.0);
        else if (hasDot)
            value = decimal / 100.0;
        else
            value = 12.0 * std::log(numerator) / std::log(2.0);
        return negative ? -value : value;
    }
};

enum class TokenResult
{
    value,
    endOfList,
    malformed
};

TokenResult readPitch(ScalaTextCursor& cursor, PitchToken& token)
{
    for (auto byte = cursor.next();; byte = cursor.next())
    {
        if (byte == ScalaTextCursor::endOfText)
            return token.hasDigits ? TokenResult::value : TokenResult::endOfList;
        if (byte == ' ')
            continue;
        if (byte == '-')
        {
            // A minus sign is accepted only before anything else in the token.
            if (token.negative || token.hasDigits || token.hasDot || token.hasSlash)
                return TokenResult::malformed;
            token.negative = true;
        }
        else if (byte == '.')
        {
            if (token.hasDot || token.hasSlash)
                return TokenResult::malformed;
            token.hasDot = true;
        }
        else if (byte == '/')
        {
            if (token.hasSlash || token.hasDot)
                return TokenResult::malformed;
            token.hasSlash = true;
        }
        else if (byte >= '0' && byte <= '9')
        {
            const auto digit = byte - '0';
            token.hasDigits = true;
            if (token.hasSlash)
                token.denominator = token.denominator * 10.0 + digit;
            else if (token.hasDot)
            {
                token.decimal += token.decimalScale * digit;
                token.decimalScale /= 10.0;
            }
            else
            {
                token.numerator = token.numerator * 10.0 + digit;
                // Integer digits feed both numerator and decimal, so for "700.0" decimal ends as
                // 700 and semitones gives 7.
                token.decimal = token.decimal * 10.0 + digit;
            }
        }
        else
        {
            if (byte == '!')
                cursor.skipRestOfLine(byte);
            // Other bytes end a token that has digits and are skipped before one; "!" also drops
            // the rest of its line.
            if (token.hasDigits)
                return TokenResult::value;
        }
    }
}
} // namespace

bool ScalaScale::parse(const juce::MemoryBlock& text)
{
    ScalaTextCursor cursor(text);
    int stated = 0;
    if (!skipDescription(cursor) || !cursor.readWholeNumber(stated))
        return false;

    // A negative count reads no pitches and succeeds. A count above maxPitches reads only the
    // first maxPitches and leaves the rest unread.
    const auto wanted = juce::jlimit(0, maxPitches, stated);
    std::vector<float> read;
    while ((int)read.size() < wanted)
    {
        PitchToken token;
        const auto result = readPitch(cursor, token);
        if (result != TokenResult::value)
            return false;
        // A zero ratio or a number too large for a float has no pitch.
        const auto pitch = (float)token.semitones();
        if (!std::isfinite(pitch))
            return false;
        read.push_back(pitch);
    }
    pitches = std::move(read);
    return true;
}

float ScalaScale::getDegree(int degree) const
{
    // Degrees count from 1, so degree 1 is pitches[0]; degree 0, or one beyond the count, gives 0.
    return degree >= 1 && degree <= getNoteCount() ? pitches[(size_t)degree - 1] : 0.0f;
}
} // namespace file
