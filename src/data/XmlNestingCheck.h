#pragma once

#include <cstddef>

namespace data
{
// Whether UTF-8 text is markup of the plain form every XML document of ours takes, with
// elements nested at most maxDepth deep. The framework's parser reads each element by calling
// itself, so this check keeps its stack bounded; it follows the document's real structure:
// text, attribute values, comments, CDATA sections and processing instructions hold no elements.
//
// Plain form: tag and attribute names spelled in ASCII right after "<" or a space, attribute
// values quoted, "&" only as a complete reference ("&amp;", "&#60;", "&#x3C;", "&name;"), every
// comment, section, instruction and tag closed, no "<" inside a value, no declaration other
// than comments and CDATA, and processing instructions only outside the document element.
// Where a document strays from it, the framework's parser is lenient in ways that could hide
// elements from a count (a reference without ";" swallows the "<" after it) or make it loop
// for ever (an instruction inside an element), so such a document is refused.
bool isPlainXmlNestedAtMost(const char* text, size_t size, int maxDepth);
} // namespace data
