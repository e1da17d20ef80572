/*
 * Implements the byte cursor: next() filters the raw bytes, while skipRestOfLine and
 * readWholeNumber are built only on next() and share its single read position.
 */
#include "file/ScalaTextCursor.h"

namespace file
{
namespace
{
// This is the ceiling for readWholeNumber: any value that would pass it becomes exactly this
// number, and a minus sign then makes it -1000000000.
constexpr int saturation = 1000000000;

bool isLineEnd(int byte)
{
    return byte == '\n' || byte == '\r';
}
} // namespace

ScalaTextCursor::ScalaTextCursor(const juce::MemoryBlock& text)
    : bytes(static_cast<const juce::uint8*>(text.getData())), size(text.getSize())
{
}

int ScalaTextCursor::next()
{
    while (position < size)
    {
        const auto byte = bytes[position++];
        if (byte == 0)
        {
            // Moving to the end means every later call also returns endOfText, so nothing after a
            // 0 byte is ever read.
            position = size;
            break;
        }
        if (byte < 0x80)
            return byte;
    }
    return endOfText;
}

void ScalaTextCursor::skipRestOfLine(int byteThatLedHere)
{
    if (isLineEnd(byteThatLedHere))
        return;
    for (auto byte = next(); byte != endOfText; byte = next())
    {
        if (byte == '\n')
            return;
        if (byte == '\r')
        {
            // A CR LF pair is one line end; anything else after the CR belongs to the next line.
            if (position < size && bytes[position] == '\n')
                ++position;
            return;
        }
    }
}

bool ScalaTextCursor::readWholeNumber(int& value, bool allowMinus)
{
    int number = 0;
    bool hasDigit = false;
    bool negative = false;
    for (auto byte = next(); byte != endOfText; byte = next())
    {
        if (byte == ' ')
            continue;
        if (byte >= '0' && byte <= '9')
        {
            const auto digit = byte - '0';
            // For example, with number 100000000 and digit 5, (1000000000 - 5) / 10 is 99999999,
            // which number exceeds, so the result saturates instead of becoming 1000000005.
            number = number > (saturation - digit) / 10 ? saturation : number * 10 + digit;
            hasDigit = true;
            continue;
        }
        if (allowMinus && byte == '-')
        {
            negative = true;
            continue;
        }
        // With no digit yet, the whole line is dropped and reading goes on at the next line, so
        // text lines before a number are passed over.
        skipRestOfLine(byte);
        if (hasDigit)
            break;
    }
    if (!hasDigit)
        return false;
    value = negative ? -number : number;
    return true;
}
} // namespace file
