#include "data/XmlNestingCheck.h"

#include <algorithm>
#include <cstring>

namespace data
{
namespace
{
// The characters the framework's parser takes into a name; below 0x80 it takes no others.
bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ':' || c == '.';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class NestingScan
{
public:
    NestingScan(const char* text, size_t size, int maxDepth)
        : position(text), end(text + size), limit(maxDepth)
    {
    }

    bool run()
    {
        while (position < end)
        {
            const auto c = *position;
            if (c == '&')
            {
                if (!skipReference())
                    return false;
            }
            else if (c == '<')
            {
                if (!readMarkup())
                    return false;
            }
            else
            {
                ++position;
            }
        }
        return true;
    }

private:
    bool startsWith(const char* literal) const
    {
        const auto length = std::strlen(literal);
        return (size_t)(end - position) >= length && std::memcmp(position, literal, length) == 0;
    }

    // Moves past the first `terminator` at or after `from`; false when there is none.
    bool skipPast(const char* from, const char* terminator)
    {
        const auto length = std::strlen(terminator);
        const auto* found = std::search(from, end, terminator, terminator + length);
        if (found == end)
            return false;
        position = found + length;
        return true;
    }

    bool readMarkup()
    {
        if (startsWith("<!--"))
            return skipPast(position + 4, "-->");
        if (startsWith("<![CDATA["))
            return skipPast(position + 9, "]]>");
        // Inside an element the framework's parser loops for ever on an instruction followed by
        // text, so instructions are taken only before and after the document element.
        if (startsWith("<?"))
            return depth == 0 && skipPast(position + 2, "?>");
        if (startsWith("</"))
        {
            depth = std::max(0, depth - 1);
            return skipPast(position + 2, ">");
        }
        ++position;
        return readStartTag();
    }

    // After "<": the name, the attributes and the end, "/>" or ">".
    bool readStartTag()
    {
        if (!skipName())
            return false;
        for (;;)
        {
            skipSpaces();
            if (position == end)
                return false;
            if (*position == '>')
            {
                ++position;
                return ++depth <= limit;
            }
            if (*position == '/')
            {
                if (end - position < 2 || position[1] != '>')
                    return false;
                position += 2;
                return true;
            }
            if (!skipAttribute())
                return false;
        }
    }

    bool skipAttribute()
    {
        if (!skipName())
            return false;
        skipSpaces();
        if (position == end || *position != '=')
            return false;
        ++position;
        skipSpaces();
        if (position == end || (*position != '"' && *position != '\''))
            return false;
        const auto quote = *position++;
        while (position < end && *position != quote)
        {
            if (*position == '<')
                return false;
            if (*position == '&')
            {
                if (!skipReference())
                    return false;
            }
            else
            {
                ++position;
            }
        }
        if (position == end)
            return false;
        ++position;
        return true;
    }

    // A name ends at a byte the parser would not take into it either, so both see its end in
    // the same place.
    bool skipName()
    {
        const auto* start = position;
        while (position < end && isNameCharacter(*position))
            ++position;
        return position != start && position < end && static_cast<unsigned char>(*position) < 0x80;
    }

    void skipSpaces()
    {
        while (position < end && isSpace(*position))
            ++position;
    }

    // "&" followed by "#x" and hex digits, "#" and decimal digits, or a name, then ";".
    bool skipReference()
    {
        ++position;
        if (position < end && *position == '#')
        {
            ++position;
            const bool hex = position < end && (*position == 'x' || *position == 'X');
            if (hex)
                ++position;
            const auto* digits = position;
            while (position < end && (hex ? isHexDigit(*position) : isDecimalDigit(*position)))
                ++position;
            if (position == digits)
                return false;
        }
        else
        {
            const auto* name = position;
            while (position < end && isNameCharacter(*position))
                ++position;
            if (position == name)
                return false;
        }
        if (position == end || *position != ';')
            return false;
        ++position;
        return true;
    }

    const char* position;
    const char* const end;
    const int limit;
    int depth = 0;
};
} // namespace

bool isPlainXmlNestedAtMost(const char* text, size_t size, int maxDepth)
{
    return NestingScan(text, size, maxDepth).run();
}
} // namespace data
